#include "calc/Stirrups.h"

#include "report/ReportPass.h"

void PrintStirrupBlock(ReportPass&) {}
