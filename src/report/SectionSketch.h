// The dimensioned cross-section sketch on page 0.
#pragma once

class ReportPass;

// Draws the section into the square box with top-left (left, top).
void DrawSectionSketch(ReportPass& pass, int left, int top, int size);
