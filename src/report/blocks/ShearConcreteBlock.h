// The printed block of the shear resistance of the concrete.
#pragma once

#include "calc/ShearConcrete.h"

class ReportWriter;

// "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS".
void PrintShearConcreteBlock(ReportWriter& w, const ShearConcreteResult& r,
                             const CalcWorkspace& ws);
