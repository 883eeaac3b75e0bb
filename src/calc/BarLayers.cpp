#include "calc/BarLayers.h"

namespace {

constexpr double kPi = 3.14159265;

// The same sums as the working values, so the layers give d and d2 exactly.
double BarArea(double diameter, double count) { return diameter * kPi * diameter * count * 0.25; }

}  // namespace

std::vector<BarLayer> TensionLayers(const CalcWorkspace& ws) {
  std::vector<BarLayer> layers;
  double y = ws.h - ws.c_bot - 0.5 * ws.phi_w;
  double below = ws.phi_w;  // the stirrup stands for row 0
  for (int i = 1; i <= ws.layersT; ++i) {
    y = y - 0.5 * below - ws.gapT[i] - 0.5 * ws.phiT[i];
    below = ws.phiT[i];
    layers.push_back({false, i, ws.phiT[i], ws.barsT[i], BarArea(ws.phiT[i], ws.barsT[i]), y});
  }
  return layers;
}

std::vector<BarLayer> CompressionLayers(const CalcWorkspace& ws) {
  std::vector<BarLayer> layers;
  double y = 0.5 * ws.phi_w + ws.c_top;
  double above = ws.phi_w;
  for (int i = 1; i <= ws.layersC; ++i) {
    y = 0.5 * above + y + ws.gapC[i] + 0.5 * ws.phiC[i];
    above = ws.phiC[i];
    layers.push_back({true, i, ws.phiC[i], ws.barsC[i], BarArea(ws.phiC[i], ws.barsC[i]), y});
  }
  return layers;
}
