#include "report/DataBlocks.h"

#include "report/ReportPass.h"

void PrintConcreteBlock(ReportPass&) {}

void PrintSteelBlock(ReportPass&) {}
