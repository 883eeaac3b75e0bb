// The dimensioned cross-section sketch on page 0.
#pragma once

#include "calc/CalcWorkspace.h"
#include "report/ReportCanvas.h"

// Draws the section into the square box with top-left (left, top).
void DrawSectionSketch(ReportCanvas& dc, const CalcWorkspace& ws, int left, int top, int size);
