/*
 * Draws the M–N interaction chart into a box on the report canvas. The diagram's sagging and
 * hogging points are joined into one outline. The range from 0 to the design point is widened to
 * cover every finite outline point, and one Axis per direction is built from the shear plot's tick
 * step. A Frame maps kNm and kN to canvas coordinates, and DrawAxes, the red curve and the
 * design-point cross all use it through FigurePen. The canvas's pen and brush are put back at the
 * end; the font and background colour keep their last settings.
 */
#include "report/InteractionPlot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/FigurePen.h"
#include "report/NumberFormat.h"
#include "report/ShearPlot.h"

namespace {

constexpr Pen kCurvePen{PenStyle::Solid, 2, kRed};
constexpr int kMark = 6;  // half the design point's mark

// One axis: whole ticks of the shear plot's steps from its low end to its
// high end, 0 among them.
struct Axis {
  double tick = 1;
  int below = 0, above = 0;  // ticks on either side of 0
  double Low() const { return -below * tick; }
  double High() const { return above * tick; }
};

// The tick comes from the larger magnitude of the two ends, so both halves share one step. A tick
// that is zero, negative, NaN or infinite falls back to 1.
Axis AxisFor(double low, double high) {
  Axis a;
  const double largest = std::max(std::fabs(low), std::fabs(high));
  a.tick = ShearAxisFor(largest).tick;
  if (!(a.tick > 0) || !std::isfinite(a.tick)) a.tick = 1;
  // Each side is rounded up to whole ticks and held to 0..10. With tick 50, low -120 gives below =
  // ceil(2.4) = 3, so the axis starts at -150.
  a.below = static_cast<int>(std::clamp(std::ceil(-low / a.tick), 0.0, 10.0));
  a.above = static_cast<int>(std::clamp(std::ceil(high / a.tick), 0.0, 10.0));
  // At least one tick is kept, so High() - Low() is never 0 and Frame's divisions stay defined
  // even when both ends are 0.
  if (a.below + a.above == 0) a.above = 1;
  return a;
}

struct Frame {
  Axis m, n;
  double left, bottom, width, height;
  double X(double M) const { return left + (M - m.Low()) / (m.High() - m.Low()) * width; }
  // Canvas y grows downward, so N is subtracted from the bottom edge: n.Low() lands on bottom and
  // n.High() on bottom - height.
  double Y(double N) const { return bottom - (N - n.Low()) / (n.High() - n.Low()) * height; }
};

void DrawAxes(FigurePen& pen, const Frame& f) {
  ReportCanvas& dc = pen.dc();
  dc.SelectFont(kFigureLabelFont);
  const double x0 = f.X(0), y0 = f.Y(0);
  pen.Line(f.X(f.m.Low()), y0, f.X(f.m.High()), y0);
  pen.Text(f.X(f.m.High()) + 10, y0 - 7, "M (kNm)");
  // Every second tick is labelled, so the labels keep apart.
  dc.SelectFont(kFigureTickFont);
  for (int k = -f.m.below; k <= f.m.above; ++k) {
    if (k == 0) continue;
    const double x = f.X(k * f.m.tick);
    pen.Line(x, y0 - 5, x, y0 + 5);
    if (k % 2 == 0) pen.Text(x - 20, y0 + 8, FormatValue(" %1.0lf ", k * f.m.tick));
  }
  dc.SelectFont(kFigureLabelFont);
  pen.Line(x0, f.Y(f.n.Low()), x0, f.Y(f.n.High()));
  pen.Text(x0 - 20, f.Y(f.n.High()) - 22, " N (kN)");
  dc.SelectFont(kFigureTickFont);
  // Unlike the M loop, this one also marks and labels 0 and labels every tick.
  for (int k = -f.n.below; k <= f.n.above; ++k) {
    const double y = f.Y(k * f.n.tick);
    pen.Line(x0 - 5, y, x0 + 5, y);
    pen.Text(x0 - 60, y - 6, FormatValue(" %1.0lf ", k * f.n.tick));
  }
}

// The sagging side from tension to compression, and back along the hogging
// side, which closes the curve.
std::vector<InteractionPoint> Outline(const InteractionDiagram& d) {
  std::vector<InteractionPoint> points = d.sagging;
  points.insert(points.end(), d.hogging.begin(), d.hogging.end());
  return points;
}

}  // namespace

void DrawInteractionPlot(ReportCanvas& dc, int left, int width, int top, int height,
                         const InteractionDiagram& diagram) {
  // The previous pen and brush are kept so the caller's selection can be restored at the end.
  const Pen previousPen = dc.SelectPen(kFigureClearPen);
  const Brush previousBrush = dc.SelectBrush(Brush{false, kWhite});
  dc.Rectangle(left, top, left + width, top + height);
  dc.SelectPen(kFigureLinePen);
  dc.SetBkColor(kWhite);

  const std::vector<InteractionPoint> outline = Outline(diagram);
  // Starting from 0 and the design point keeps the origin and the cross inside the axes even when
  // the outline lies wholly on one side.
  double mLow = std::min(0.0, diagram.design.M), mHigh = std::max(0.0, diagram.design.M);
  double nLow = std::min(0.0, diagram.design.N), nHigh = std::max(0.0, diagram.design.N);
  for (const InteractionPoint& p : outline) {
    // Non-finite points are left out of the ranges only; the curve loop below still hands them to
    // LineTo.
    if (!FigurePen::Finite({p.M, p.N})) continue;
    mLow = std::min(mLow, p.M);
    mHigh = std::max(mHigh, p.M);
    nLow = std::min(nLow, p.N);
    nHigh = std::max(nHigh, p.N);
  }
  // Room for the labels: the axes take the middle 80 % of the box.
  const Frame f{AxisFor(mLow, mHigh), AxisFor(nLow, nHigh), left + 0.12 * width,
                top + 0.88 * height,  0.76 * width,         0.76 * height};
  FigurePen axes(dc);
  DrawAxes(axes, f);

  dc.SelectPen(kCurvePen);
  FigurePen curve(dc);
  for (const InteractionPoint& p : outline) curve.LineTo(f.X(p.M), f.Y(p.N));

  dc.SelectPen(kFigureLinePen);
  // The cross is two diagonals of length 2·kMark each way through the design point.
  const double x = f.X(diagram.design.M), y = f.Y(diagram.design.N);
  axes.Line(x - kMark, y - kMark, x + kMark, y + kMark);
  axes.Line(x - kMark, y + kMark, x + kMark, y - kMark);
  dc.SelectFont(kFigureLabelFont);
  axes.Text(x + 10, y - 20, "(M Ed; N Ed)");

  dc.SelectPen(previousPen);
  dc.SelectBrush(previousBrush);
}
