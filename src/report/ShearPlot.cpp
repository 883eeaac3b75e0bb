#include "report/ShearPlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "report/FigurePen.h"
#include "report/NumberFormat.h"

namespace {

constexpr int kPoints = 11;
constexpr int kHatchLines = 51;
constexpr Pen kEnvelopePen{PenStyle::DashDot, 2, kRed};

// The chart's geometry: screen position of (x in m, V in kN).
struct Frame {
  double G, H, E, F;
  double sx, sy;
  double origin;  // the abscissa drawn at the V axis
  double left, top, right, bottom;
  double X(double x) const { return G - E + (x - origin) * sx; }
  double Y(double v) const { return H + F - v * sy; }
  // Ordinates beyond the axis (negative shear, or a resistance far above the
  // diagram) run along the box's edge rather than over the report around it.
  double YIn(double v) const { return std::clamp(Y(v), top, bottom); }
  double XIn(double x) const { return std::clamp(X(x), left, right); }
};

Frame MakeFrame(int left, int width, int top, int height, const std::array<double, 11>& x,
                const ShearAxis& axis) {
  // The x range starts from 100 and 0 as the chart always has; the V axis
  // stands at the smallest abscissa, which is x[0] for an ordinary diagram.
  double xMin = 100, xMax = 0, smallest = INFINITY;
  for (double xj : x) {
    if (!std::isfinite(xj)) continue;
    xMin = std::min(xMin, xj);
    xMax = std::max(xMax, xj);
    smallest = std::min(smallest, xj);
  }
  Frame f{};
  f.G = left + width / 2.0;
  f.H = top + height / 2.0;
  f.E = 0.45 * width;
  f.F = 0.35 * height;
  const double span = xMax - xMin;
  // All abscissae equal: no length to scale, every point stands on the V axis.
  f.sx = span > 0 && std::isfinite(span) ? 0.9 * width / span : 0;
  f.sy = 0.7 * height / axis.top;
  if (!std::isfinite(f.sy)) f.sy = 0;
  f.origin = std::isfinite(smallest) ? smallest : 0;
  f.left = std::min(left, left + width);
  f.right = std::max(left, left + width);
  f.top = std::min(top, top + height);
  f.bottom = std::max(top, top + height);
  return f;
}

void DrawAxes(ReportCanvas& dc, const Frame& f, const ShearAxis& axis,
              const std::array<double, 11>& x) {
  FigurePen pen(dc);
  dc.SelectFont(kFigureLabelFont);
  pen.Line(f.G - f.E, f.H + f.F, f.G + f.E, f.H + f.F);
  pen.Text(f.G + f.E + 20, f.H + f.F - 7, "m");

  dc.SelectFont(kFigureUpwardFont);
  for (double xj : x) {
    if (!std::isfinite(xj)) continue;
    const double X = f.X(xj);
    pen.Line(X, f.H + f.F - 10, X, f.H + f.F + 10);
    pen.Text(X - 6, f.H + f.F + 45, FormatValue(" %2.2lf ", xj));
  }

  dc.SelectFont(kFigureLabelFont);
  const double axisTop = f.H + f.F - axis.top * f.sy;
  pen.Line(f.G - f.E, f.H + f.F, f.G - f.E, axisTop);
  pen.Text(f.G - f.E - 20, axisTop - 20, " V (kN)");
  pen.Line(f.G - f.E - 10, f.H + f.F, f.G - f.E + 10, f.H + f.F);
  pen.Text(f.G - f.E - 20, f.H + f.F - 5, "0");
  for (int w = 1; w <= 10; ++w) {
    const double y = f.H + f.F - w * axis.tick * f.sy;
    pen.Line(f.G - f.E - 10, y, f.G - f.E + 10, y);
    pen.Text(f.G - f.E - 40, y - 5, FormatValue(" %1.0lf ", w * axis.tick));
  }
}

void DrawDiagram(ReportCanvas& dc, const Frame& f, const std::array<double, 11>& x,
                 const std::array<double, 11>& v) {
  FigurePen line(dc);
  for (int j = 0; j < kPoints; ++j) line.LineTo(f.X(x[j]), f.YIn(v[j]));
}

// Vertical lines from the x axis to the diagram at 51 even steps, each found
// by searching the diagram's segments forward from the previous line's.
void DrawHatching(ReportCanvas& dc, const Frame& f, const std::array<double, 11>& x,
                  const std::array<double, 11>& v) {
  if (f.sx == 0) return;
  FigurePen pen(dc);
  const double step = 2 * f.E / kHatchLines;
  int j = 0;
  for (int w = 1; w <= kHatchLines; ++w) {
    const double X = f.G - f.E + w * step;
    const double e = w * step / f.sx + f.origin;
    while (j < kPoints - 2 && e >= x[j + 1]) ++j;
    const double run = x[j + 1] - x[j];
    // A vertical jump of the diagram (two equal abscissae) has no slope.
    const double ve = run == 0 ? v[j + 1] : v[j + 1] - (x[j + 1] - e) * (v[j + 1] - v[j]) / run;
    pen.Line(X, f.H + f.F, X, f.YIn(ve));
  }
}

void DrawEnvelope(ReportCanvas& dc, const Frame& f, const ShearPlotEnvelope& env) {
  FigurePen pen(dc);
  dc.SelectPen(kEnvelopePen);
  pen.LineTo(f.G - f.E, f.YIn(env.v[0]));
  for (size_t k = 1; k < env.x.size(); ++k)
    if (env.x[k] > 0 && env.v[k] > 0) pen.LineTo(f.XIn(env.x[k]), f.YIn(env.v[k]));

  // Each step of the envelope ends a region: its number stands over the
  // middle of the region, unless the step drops to an unused entry.
  dc.SelectFont(kFigureLabelFont);
  int n = 1;
  double start = env.x[0];
  for (size_t k = 0; k + 1 < env.x.size(); ++k) {
    if (env.v[k] == env.v[k + 1]) continue;
    if (env.v[k + 1] > 0)
      pen.Text(f.XIn(start + (env.x[k] - start) / 2) - 3, f.YIn(env.v[k]) - 20,
               " " + std::to_string(n));
    ++n;
    start = env.x[k + 1];
  }
  dc.SelectPen(kFigureLinePen);
}

}  // namespace

ShearAxis ShearAxisFor(double vAbsMax) {
  // The table's rows, applied from the top down: the smallest bound that
  // still holds vAbsMax wins.
  static constexpr ShearAxis kRows[] = {{5, 55},     {10, 110},   {25, 260},   {50, 510},
                                        {75, 760},   {100, 1050}, {150, 1550}, {200, 2050},
                                        {300, 3050}, {400, 4050}};
  for (const ShearAxis& row : kRows)
    if (!(vAbsMax > row.tick * 10)) return row;
  // Above 4000 kN the same pattern goes on (bounds 1, 1.5, 2, 3, 4, 5 and 7.5
  // times a power of ten, ten ticks to the bound, the headroom of the 4000 row)
  // so the axis always covers the largest |V|.
  static constexpr double kSteps[] = {1, 1.5, 2, 3, 4, 5, 7.5};
  for (double decade = 1000; decade < 1e307; decade *= 10)
    for (double m : kSteps)
      if (vAbsMax <= m * decade) return {m * decade / 10, m * decade * 1.0125};
  return {vAbsMax / 10, vAbsMax * 1.0125};
}

void DrawShearPlot(ReportCanvas& dc, int left, int width, int top, int height,
                   const std::array<double, 11>& x, const std::array<double, 11>& v,
                   const ShearPlotEnvelope* envelope) {
  const Pen previousPen = dc.SelectPen(envelope ? kFigureClearPen : kFigureLinePen);
  Brush previousBrush;
  if (envelope) {
    previousBrush = dc.SelectBrush(Brush{false, kWhite});
    dc.Rectangle(left, top, left + width, top + height);
    dc.SelectPen(kFigureLinePen);
    dc.SetBkColor(kWhite);
  } else {
    dc.Rectangle(left, top, left + width, top + height);
    dc.SetTextColor(kFigureBlue);
  }

  double vAbsMax = 0;
  for (double vj : v)
    if (std::isfinite(vj)) vAbsMax = std::max(vAbsMax, std::fabs(vj));
  const ShearAxis axis = ShearAxisFor(vAbsMax);
  const Frame f = MakeFrame(left, width, top, height, x, axis);

  DrawAxes(dc, f, axis, x);
  DrawDiagram(dc, f, x, v);
  if (envelope) DrawEnvelope(dc, f, *envelope);
  DrawHatching(dc, f, x, v);

  dc.SelectPen(previousPen);
  if (envelope) dc.SelectBrush(previousBrush);
}
