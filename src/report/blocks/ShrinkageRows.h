// The shrinkage rows of the deflection block: the free shrinkage strains,
// the curvatures of (7.21) on both sections and the deflection they give.
#pragma once

#include "calc/Deflection.h"

class ReportWriter;

void PrintShrinkageDeflection(ReportWriter& w, const DeflectionValues& v, double L_span);
