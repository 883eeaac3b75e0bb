#include "calc/Deflection.h"

#include "report/ReportPass.h"

void PrintDeflectionBlock(ReportPass&) {}
