#include "calc/BendingSection.h"

#include <limits>

namespace {

std::vector<BarLayer> AllLayers(const CalcWorkspace& ws) {
  std::vector<BarLayer> layers = TensionLayers(ws);
  for (const BarLayer& layer : CompressionLayers(ws)) layers.push_back(layer);
  return layers;
}

}  // namespace

double CentroidDepth(const std::array<ConcreteBand, 2>& bands) {
  double area = 0, moment = 0;
  for (const ConcreteBand& band : bands) {
    const double a = band.width * (band.bottom - band.top);
    area += a;
    moment += a * (band.top + band.bottom) / 2;
  }
  return moment / area;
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
  s.bands = {ConcreteBand{0, ws.h_f, ws.b_f}, ConcreteBand{ws.h_f, ws.h, ws.b_w}};
  s.centroid = CentroidDepth(s.bands);
  s.layers = AllLayers(ws);
  return s;
}

BendingSection MirroredSection(const CalcWorkspace& ws) {
  BendingSection s;
  // Without a web the bottom face is the flange's.
  s.b = s.b_w = ws.b_w != 0 ? ws.b_w : ws.b_f;
  s.A_s = ws.A_s2_bars;
  // Without top bars their depth is not a number, as d is without bottom bars.
  s.d = ws.A_s2_bars > 0 ? ws.h - ws.d2 : std::numeric_limits<double>::quiet_NaN();
  // Without bottom bars d2 is 0, as for a section without top bars.
  s.A_s2 = ws.A_s;
  s.d2 = ws.A_s > 0 ? ws.h - ws.d : 0;
  s.mirrored = true;
  s.h = ws.h;
  s.bands = {ConcreteBand{0, ws.h_w, ws.b_w}, ConcreteBand{ws.h_w, ws.h, ws.b_f}};
  s.centroid = CentroidDepth(s.bands);
  s.layers = AllLayers(ws);
  for (BarLayer& layer : s.layers) layer.depth = ws.h - layer.depth;
  return s;
}
