// The printed block of the shear envelope and stirrups.
#pragma once

#include "calc/StirrupLegs.h"
#include "calc/Stirrups.h"

class ReportWriter;

// "PÕIKJÕU KATTEEPÜÜRI ARVUTUS" with the plot of the diagram and its envelope;
// nothing at all for a design without regions (no stirrups). The legs'
// spacing across the web prints only when it is too wide.
void PrintStirrupBlock(ReportWriter& w, const StirrupDesign& design, const LegSpacing& legs,
                       const CalcWorkspace& ws);
