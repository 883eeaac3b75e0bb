// The row under a shear heading that says a hogging moment puts the tension
// steel on top, so d, ρ_l and z are those of the top bars.
#pragma once

class ReportWriter;

// Starts the row on the next line.
void PrintHoggingShearRow(ReportWriter& w, double M_Ed);
