#include "calc/BendingSection.h"

#include <algorithm>
#include <limits>

namespace {

std::vector<BarLayer> AllLayers(const CalcWorkspace& ws) {
  std::vector<BarLayer> layers = TensionLayers(ws);
  for (const BarLayer& layer : CompressionLayers(ws)) layers.push_back(layer);
  return layers;
}

}  // namespace

double CentroidDepth(const std::array<ConcreteBand, 3>& bands) {
  double area = 0, moment = 0;
  for (const ConcreteBand& band : bands) {
    const double a = band.width * (band.bottom - band.top);
    area += a;
    moment += a * (band.top + band.bottom) / 2;
  }
  return moment / area;
}

double MeanWidthBelow(const BendingSection& s, double from) {
  double area = 0;
  for (const ConcreteBand& band : s.bands)
    area += band.width * std::max(0.0, band.bottom - std::max(band.top, from));
  return area / (s.h - from);
}

BendingSection SaggingSection(const CalcWorkspace& ws) {
  BendingSection s;
  s.b = ws.b;
  s.b_w = ws.b_w;
  s.b_f = ws.b_f;
  s.h_f = ws.h_f;
  s.A_s = ws.A_s;
  s.d = ws.d;
  s.A_s2 = ws.A_s2_bars;
  s.d2 = ws.d2;
  s.h = ws.h;
  // A flange or a web that is absent has a zero width (the guards).
  s.bands = {ConcreteBand{0, ws.h_f, ws.b_f}, ConcreteBand{ws.h_f, ws.h - ws.h_fa, ws.b_w},
             ConcreteBand{ws.h - ws.h_fa, ws.h, ws.b_fa}};
  s.centroid = CentroidDepth(s.bands);
  s.layers = AllLayers(ws);
  s.flangeWebDepth = ws.h_fa > 0 ? ws.h - ws.h_fa : std::numeric_limits<double>::infinity();
  return s;
}

BendingSection MirroredSection(const CalcWorkspace& ws) {
  BendingSection s;
  // Without a web the bottom face is the flange's; a bottom flange is the
  // compression zone's flange.
  s.b = s.b_w = ws.b_w != 0 ? ws.b_w : ws.b_f;
  if (ws.h_fa > 0) {
    s.b = s.b_f = ws.b_fa;
    s.h_f = ws.h_fa;
  }
  s.A_s = ws.A_s2_bars;
  // Without top bars their depth is not a number, as d is without bottom bars.
  s.d = ws.A_s2_bars > 0 ? ws.h - ws.d2 : std::numeric_limits<double>::quiet_NaN();
  // Without bottom bars d2 is 0, as for a section without top bars.
  s.A_s2 = ws.A_s;
  s.d2 = ws.A_s > 0 ? ws.h - ws.d : 0;
  s.mirrored = true;
  s.h = ws.h;
  s.bands = {ConcreteBand{0, ws.h_fa, ws.b_fa}, ConcreteBand{ws.h_fa, ws.h_w, ws.b_w},
             ConcreteBand{ws.h_w, ws.h, ws.b_f}};
  s.centroid = CentroidDepth(s.bands);
  s.layers = AllLayers(ws);
  // A top flange at the far face is left to the strain-compatibility
  // solution, as it has always been.
  s.flangeWebDepth = std::numeric_limits<double>::infinity();
  for (BarLayer& layer : s.layers) layer.depth = ws.h - layer.depth;
  return s;
}
