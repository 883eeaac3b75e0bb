// The bar layers of the two layer tables, each at its own depth.
#pragma once

#include <vector>

#include "calc/CalcWorkspace.h"

struct BarLayer {
  bool top = false;     // a row of the compression (top) table; otherwise of the tension table
  int row = 0;          // 1-based row of its table
  double diameter = 0;  // mm
  double count = 0;     // bars
  double area = 0;      // mm²
  double depth = 0;     // of the bar centres below the top face, mm
};

// The tension layers in use, stacked upward from the bottom cover and the
// stirrup; their area-weighted depth is the working value d.
std::vector<BarLayer> TensionLayers(const CalcWorkspace& ws);
// The compression layers in use, stacked downward from the top cover and the
// stirrup; their area-weighted depth is the working value d2.
std::vector<BarLayer> CompressionLayers(const CalcWorkspace& ws);
