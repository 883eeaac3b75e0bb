// Where a recording canvas gets its text widths from.
#pragma once

#include <string_view>

#include "report/ReportCanvas.h"

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextSize Measure(const Font& font, std::string_view text) = 0;
};

// Deterministic metrics for layout tests: every character is half the font
// height wide, whatever the face.
class FixedMetrics : public TextMeasurer {
 public:
  TextSize Measure(const Font& font, std::string_view text) override;
};
