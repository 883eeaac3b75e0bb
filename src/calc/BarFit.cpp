/*
 * Checks the 8.2(2) clear spacing of every bar layer: ComputeBarFit takes the width inside the
 * stirrup legs, then AddTable appends one LayerFit per layer to the same BarFit, tension table
 * first. A layer gets a check across itself only with two or more bars, and a check against the
 * layer before it only from its table's second entry on.
 */
#include "calc/BarFit.h"

#include <algorithm>
#include <string>

#include "calc/ShearWidth.h"

namespace {

constexpr double kLeastClearDistance = 20;  // mm

// "T1" for the first tension row, "S2" for the second compression row.
std::string LayerName(const BarLayer& layer) {
  return (layer.top ? "S" : "T") + std::to_string(layer.row);
}

void AddTable(const std::vector<BarLayer>& table, const LayerValues& gaps, double width,
              BarFit& fit) {
  for (size_t i = 0; i < table.size(); ++i) {
    const BarLayer& layer = table[i];
    LayerFit f;
    f.layer = layer;
    f.across = layer.count >= 2;
    if (f.across) {
      // The bars' widths leave the rest to share among count − 1 spaces: a 300 mm width with 4 ×
      // Ø20 gives (300 − 80) / 3 ≈ 73.3 mm.
      f.clear = (width - layer.count * layer.diameter) / (layer.count - 1);
      f.required = std::max(layer.diameter, kLeastClearDistance);
      f.acrossCheck =
          MakeCheck("steel", "a_h " + LayerName(layer), "8.2(2)", f.required, f.clear, "mm");
    }
    f.between = i > 0;
    if (f.between) {
      // The gap values are indexed by the layer's 1-based row, not by its position i.
      f.gap = gaps[layer.row];
      f.gapRequired = std::max({layer.diameter, table[i - 1].diameter, kLeastClearDistance});
      f.betweenCheck =
          MakeCheck("steel", "a_v " + LayerName(layer), "8.2(2)", f.gapRequired, f.gap, "mm");
    }
    fit.layers.push_back(f);
  }
}

}  // namespace

BarFit ComputeBarFit(const CalcWorkspace& ws) {
  BarFit fit;
  // The bars stand inside the stirrup, which encloses the web.
  fit.width = ShearWidth(ws) - 2 * ws.c_side - 2 * ws.phi_w;
  AddTable(TensionLayers(ws), ws.gapT, fit.width, fit);
  AddTable(CompressionLayers(ws), ws.gapC, fit.width, fit);
  return fit;
}
