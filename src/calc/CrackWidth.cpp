#include "calc/CrackWidth.h"

#include "report/ReportPass.h"

void ComputeCrackedSection(CalcWorkspace&) {}

void ComputeCrackPreValues(CalcWorkspace&) {}

void PrintCrackBlock(ReportPass&) {}
