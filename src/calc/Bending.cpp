#include "calc/Bending.h"

#include "report/ReportPass.h"

void ComputeBendingSetup(CalcWorkspace&) {}

void PrintBendingBlock(ReportPass&) {}
