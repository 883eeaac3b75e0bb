// Whether the bars fit (8.2(2)): the clear distance between the bars of a
// layer, and between a layer and the one before it, at least max(k_1·Ø;
// d_g + k_2; 20 mm) with k_1 = 1 mm and k_2 = 5 mm. The aggregate size d_g
// is not an input, so its term is left out.
#pragma once

#include <vector>

#include "calc/BarLayers.h"
#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

struct LayerFit {
  BarLayer layer;
  // Across the layer, when it has two bars or more.
  bool across = false;
  double clear = 0;     // between neighbouring bars, mm
  double required = 0;  // max(Ø; 20 mm)
  CheckRecord acrossCheck;
  // To the layer before it, from row 2 on.
  bool between = false;
  double gap = 0;          // the clear gap as entered, mm
  double gapRequired = 0;  // max(Ø of either layer; 20 mm)
  CheckRecord betweenCheck;
};

struct BarFit {
  double width = 0;              // inside the stirrup legs: b_w − 2·c_side − 2·Ø_w, mm
  std::vector<LayerFit> layers;  // tension rows, then compression rows
};

BarFit ComputeBarFit(const CalcWorkspace& ws);
