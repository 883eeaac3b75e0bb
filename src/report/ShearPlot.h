// The design shear-force diagram as a scaled chart: axes, ticks and labels,
// the diagram with its hatching and, in the report, the stepped resistance
// envelope of the stirrup regions. The report and the shear diagram dialog
// both draw through this routine.
#pragma once

#include <array>

#include "report/ReportCanvas.h"

struct ShearPlotEnvelope {
  std::array<double, 21> x{};  // m
  std::array<double, 21> v{};  // kN
};

// Draws into the box (left, width, top, height) in the canvas's units. With an
// envelope: the report variant (white box, envelope, region numbers); without:
// the dialog variant (black frame, blue text).
void DrawShearPlot(ReportCanvas& dc, int left, int width, int top, int height,
                   const std::array<double, 11>& x, const std::array<double, 11>& v,
                   const ShearPlotEnvelope* envelope);

// The V axis for the largest |V| of a diagram (kN): the step of its labelled
// ticks and the value at its top. Ten ticks always reach the largest |V|.
struct ShearAxis {
  double tick = 0;
  double top = 0;
};
ShearAxis ShearAxisFor(double vAbsMax);
