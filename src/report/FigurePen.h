// What the report's figures (the section sketch, the shear plot, the M–N
// diagram) share: their colours, pens and fonts, and a pen that draws from
// coordinates in doubles.
#pragma once

#include <initializer_list>
#include <string_view>

#include "report/ReportCanvas.h"

constexpr Color kFigureBlue{0, 0, 255};       // dimensions and labels
constexpr Color kFigureMagenta{255, 0, 255};  // the points the section's lines are taken about
constexpr Pen kFigureLinePen{PenStyle::Solid, 2, kBlack};   // axes and marks
constexpr Pen kFigureClearPen{PenStyle::Solid, 2, kWhite};  // the box a plot is drawn in
inline const Font kFigureLabelFont{"Arial", 14, 400, 0};
inline const Font kFigureUpwardFont{"Arial", 12, 400, 900};  // runs up the page
inline const Font kFigureTickFont{"Arial", 11, 400, 0};

// Draws on the report's integer units from computed coordinates: a finite
// coordinate is clamped far off the page before it is truncated toward zero,
// and a point that is not a number lifts the pen, so a shape through it is not
// drawn. Whatever the section's numbers, the figure cannot overflow an int.
class FigurePen {
 public:
  explicit FigurePen(ReportCanvas& dc) : dc_(dc) {}
  ReportCanvas& dc() { return dc_; }

  static int Unit(double v);
  static bool Finite(std::initializer_list<double> values);

  void MoveTo(double x, double y);
  // From a lifted pen, this only moves.
  void LineTo(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  void Rectangle(double left, double top, double right, double bottom);
  void Text(double x, double y, std::string_view text);

 private:
  ReportCanvas& dc_;
  bool down_ = false;
};
