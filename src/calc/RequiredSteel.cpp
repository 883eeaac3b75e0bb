#include "calc/RequiredSteel.h"

#include "report/ReportPass.h"

void PrintRequiredSteelBlock(ReportPass&) {}
