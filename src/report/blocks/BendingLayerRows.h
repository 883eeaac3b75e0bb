// The rows of the bending block for a section worked layer by layer: every
// bar layer at its own strain, the forces in balance with N_Ed, and M_Rd
// about the gross centroid; and the rows of the axial force.
#pragma once

#include "calc/Bending.h"

class ReportWriter;

// After the lever arm of the concrete, in place of the lumped steel rows.
void PrintLayeredSection(ReportWriter& w, const BendingResult& r);

// Under the heading: N_Ed as it enters the equilibrium.
void PrintAxialForceRow(ReportWriter& w, const BendingResult& r);

// After the M_Rd verdict: the axial force against the section's capacity on
// its side, and the least moment where the curve lies wholly on one side.
void PrintAxialChecks(ReportWriter& w, const BendingResult& r);
