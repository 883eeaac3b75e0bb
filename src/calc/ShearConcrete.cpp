#include "calc/ShearConcrete.h"

#include "report/ReportPass.h"

void PrintShearConcreteBlock(ReportPass&) {}
