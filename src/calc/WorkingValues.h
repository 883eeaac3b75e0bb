// Fills the working values that every block of the report pass reads.
#pragma once

#include "calc/CalcWorkspace.h"

// Copies the project, guards the section dimensions, computes A_c, sigma_cp
// and the layer counts. Runs before the page frame is drawn.
void CopyInputs(const CVELMORDoc& doc, CalcWorkspace& ws);

// Section depth, steel areas and depths, the bending set-up and the crack
// pre-values, in the order later blocks rely on. Runs after the first line.
void DeriveSectionValues(CalcWorkspace& ws);

// Both steps, for callers without a page layout (tests, the file writer).
CalcWorkspace FillWorkingValues(const CVELMORDoc& doc);
