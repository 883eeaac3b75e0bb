// Shear envelope and stirrups, with the plot of the shear diagram.
#pragma once

class ReportPass;

void PrintStirrupBlock(ReportPass& pass);
