// The block "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS": prints the bending
// resistance and its verdict from the bending results.
#pragma once

#include "calc/Bending.h"
#include "calc/InteractionDiagram.h"

class ReportWriter;

// Under an axial force the block ends with the section's M–N interaction
// diagram.
void PrintBendingBlock(ReportWriter& w, const BendingResult& r, const InteractionDiagram& diagram);
