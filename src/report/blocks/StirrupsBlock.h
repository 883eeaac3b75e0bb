// The printed block of the shear envelope and stirrups.
#pragma once

class ReportPass;

// "PÕIKJÕU KATTEEPÜÜRI ARVUTUS" with the plot of the diagram and its envelope;
// nothing at all without stirrup legs or diameter.
void PrintStirrupBlock(ReportPass& pass);
