// The M–N interaction diagram of the section as a chart in the style of the
// shear plot: the curve N_Rd–M_Rd from pure tension to uniform compression
// (M horizontal in kNm, sagging to the right; N upward in kN, compression
// positive) and the design point (M_Ed, N_Ed).
#pragma once

#include "calc/InteractionDiagram.h"
#include "report/ReportCanvas.h"

// Draws into the box (left, width, top, height) in the canvas's units.
void DrawInteractionPlot(ReportCanvas& dc, int left, int width, int top, int height,
                         const InteractionDiagram& diagram);
