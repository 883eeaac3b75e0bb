// The printed block of the shear envelope and stirrups.
#pragma once

#include "calc/Stirrups.h"

class ReportWriter;

// "PÕIKJÕU KATTEEPÜÜRI ARVUTUS" with the plot of the diagram and its envelope;
// nothing at all for a design without regions (no stirrups).
void PrintStirrupBlock(ReportWriter& w, const StirrupDesign& design, const CalcWorkspace& ws);
