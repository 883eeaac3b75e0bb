// A canvas that draws nothing and measures every text as empty: a pass on it
// lays the report out (its pages do not depend on text widths) without fonts.
#pragma once

#include <utility>

#include "report/ReportCanvas.h"

class NullCanvas : public ReportCanvas {
 public:
  Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
  Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
  void SelectFont(const Font&) override {}
  void SetTextColor(Color) override {}
  void SetBkColor(Color) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  TextSize GetTextExtent(std::string_view) override { return {}; }
  Pen GetCurrentPen() const override { return pen_; }

 private:
  Pen pen_;
  Brush brush_;
};
