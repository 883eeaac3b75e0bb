// Shear resistance of the concrete without shear reinforcement
// (EN 1992-1-1, 6.2.2).
#pragma once

#include "calc/CalcWorkspace.h"

// Fills A_s1 … V_Rdc_slab of `ws`, the beam values and the slab variant.
void ComputeShearConcrete(CalcWorkspace& ws);
