// The working-value stage: the inputs, the section and its steel, the bending
// set-up and the crack pre-values that every calculation unit reads. Calculate
// (calc/Calculate.h) runs these steps in their order.
#pragma once

#include "calc/Bending.h"
#include "calc/CalcWorkspace.h"

// Copies the project, guards the section dimensions, computes A_c, sigma_cp
// and the layer counts.
void CopyInputs(const CVELMORDoc& doc, CalcWorkspace& ws);

// Section depth, the stress block, and the areas and depths of the steel, the
// compression bars with the whole area they are drawn with.
void DeriveSectionSteel(CalcWorkspace& ws);

// Takes the plastic state of the bending set-up into the working values:
// A_s2 becomes the compression steel it counts, 0 for bars it leaves out.
void TakeBendingSetup(CalcWorkspace& ws, const BendingState& setup);

// The steel ratios, the cracked section and the crack pre-values, with A_s2
// as the bending set-up leaves it.
void DeriveCrackValues(CalcWorkspace& ws);
