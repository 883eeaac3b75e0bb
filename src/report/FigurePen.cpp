/*
 * Turns double coordinates into canvas calls. The coordinates are checked for finiteness and
 * clamped before truncation, and the shared down_ flag records whether the last point was
 * drawable.
 */
#include "report/FigurePen.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any page, yet well inside int.
constexpr double kFar = 1e6;

}  // namespace

// The value is clamped first, then truncated toward zero: 2.9 gives 2, and -1e9 gives -1000000.
int FigurePen::Unit(double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); }

bool FigurePen::Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

void FigurePen::MoveTo(double x, double y) {
  // A non-finite point lifts the pen without moving.
  down_ = Finite({x, y});
  if (down_) dc_.MoveTo(Unit(x), Unit(y));
}

void FigurePen::LineTo(double x, double y) {
  if (!Finite({x, y})) {
    down_ = false;
    return;
  }
  // After a lifted pen, a finite point only moves. This drops any segment that touches a
  // non-finite point.
  if (down_)
    dc_.LineTo(Unit(x), Unit(y));
  else
    dc_.MoveTo(Unit(x), Unit(y));
  down_ = true;
}

void FigurePen::Line(double x1, double y1, double x2, double y2) {
  // All four values are checked first, so a bad end never leaves the pen moved to a good start.
  if (!Finite({x1, y1, x2, y2})) {
    down_ = false;
    return;
  }
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void FigurePen::Rectangle(double left, double top, double right, double bottom) {
  if (Finite({left, top, right, bottom}))
    dc_.Rectangle(Unit(left), Unit(top), Unit(right), Unit(bottom));
}

void FigurePen::Text(double x, double y, std::string_view text) {
  if (Finite({x, y})) dc_.TextOut(Unit(x), Unit(y), text);
}
