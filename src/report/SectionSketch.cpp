#include "report/SectionSketch.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "report/FigurePen.h"
#include "report/NumberFormat.h"
#include "report/PageSize.h"

namespace {

constexpr Pen kClearPen{PenStyle::Solid, 2, kWhite};
constexpr Pen kOutlinePen{PenStyle::Solid, 2, kBlack};
constexpr Pen kThinPen{PenStyle::Solid, 0, kBlack};
constexpr Pen kCentroidPen{PenStyle::Solid, 0, kWhite};
constexpr Pen kDimensionPen{PenStyle::Solid, 0, kFigureBlue};
constexpr Pen kZeroLinePen{PenStyle::DashDot, 0, kRed};

// A layer of more bars than this is drawn with this many: beyond it the discs
// merge into one band anyway, and a mistyped count must not stall the pass.
constexpr double kMostBarsDrawn = 200;
constexpr double kLargestRadius = kReportPageHeight;

// The figure's pen with the shapes only the section sketch draws.
class Sketch : public FigurePen {
 public:
  using FigurePen::FigurePen;

  // A disc wider than a page (a mistyped bar diameter) is not drawn: it
  // would show nothing but cost the painter time without bound.
  void Disc(double x, double y, double r) {
    if (Finite({x, y, r}) && r <= kLargestRadius)
      dc().Ellipse(Unit(x - r), Unit(y - r), Unit(x + r), Unit(y + r));
  }
  void Label(double x, double y, double value) { Text(x, y, FormatValue(" %3.1lf ", value)); }

  // A dimension line between two points; (ex, ey) is (1, 0) for a horizontal
  // and (0, 1) for a vertical one.
  void Dimension(double x1, double y1, double x2, double y2, int ex, int ey) {
    Line(x1 - 5 * ex, y1 - 5 * ey, x2 + 5 * ex, y2 + 5 * ey);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      Line(x + 10 * ey, y + 10 * ex, x - 10 * ey, y - 10 * ex);
      Line(x - 4, y + 4, x + 4, y - 4);
    }
  }
};

// Outline geometry of the section in report units.
struct Shape {
  double k;               // report units per mm
  double cx, cy;          // centre of the box
  double wf, ww, hw, tf;  // half flange width, half web width, half web height, flange depth
  double wa, ta;          // the bottom flange's half width and depth (0: none)
  double top, bottom, left, right;
};

Shape ShapeOf(const CalcWorkspace& ws, int x0, int y0, int size) {
  double largest = 0;
  for (double dim : {ws.h, ws.b_f, ws.b_w, ws.b_fa})
    if (std::isfinite(dim)) largest = std::max(largest, dim);
  Shape s{};
  s.k = 0.9 * size / largest;
  s.cx = x0 + size / 2.0;
  s.cy = y0 + size / 2.0;
  const bool noWeb = ws.h_w == 0 || ws.b_w == 0;
  s.ww = ws.b_w * s.k / 2;
  s.wf = ws.h_f == 0 ? s.ww : ws.b_f * s.k / 2;
  if (noWeb) s.ww = s.wf;
  s.hw = noWeb ? 0 : ws.h_w * s.k / 2;
  s.tf = ws.h_f * s.k;
  s.wa = ws.b_fa * s.k / 2;
  s.ta = ws.h_fa * s.k;
  const double half = noWeb ? s.tf / 2 : ws.h * s.k / 2;
  s.top = s.cy - half;
  s.bottom = s.cy + half;
  s.left = s.cx - s.ww;
  s.right = s.cx + s.ww;
  return s;
}

// The bars of one group, layer by layer from the stirrup inward. `toward` is
// −1 for the tension bars (upward from the bottom) and +1 for the compression bars.
void DrawBars(Sketch& sk, const Shape& s, const CalcWorkspace& ws, double yStart, int toward,
              int layers, const LayerValues& phi, const LayerValues& bars, const LayerValues& gap) {
  const double cs = ws.c_side * s.k, dw = ws.phi_w * s.k;
  double y = yStart;
  double diaBefore = dw;
  for (int i = 1; i <= layers && i < kLayerRows; ++i) {
    const double dia = phi[i] * s.k;
    y += toward * (gap[i] * s.k + diaBefore / 2 + dia / 2);
    diaBefore = dia;
    const double free = 2 * s.ww - 2 * cs - dia - 2 * dw;
    const double count = std::min(bars[i], kMostBarsDrawn);
    const double pitch = count != 1 ? free / (count - 1) : 0;
    const double shift = count != 1 ? 0 : free / 2;  // a single bar sits in the middle
    for (int j = 1; j <= count; ++j)
      sk.Disc(s.left + shift + cs + dw + dia / 2 + (j - 1) * pitch, y, dia / 2);
  }
}

void DrawCentroid(Sketch& sk, double x, double y, double r) {
  const Pen pen = sk.dc().SelectPen(kCentroidPen);
  const Brush brush = sk.dc().SelectBrush(Brush{false, kFigureMagenta});
  sk.Disc(x, y, r);
  sk.dc().SelectBrush(brush);
  sk.dc().SelectPen(pen);
}

}  // namespace

void DrawSectionSketch(ReportCanvas& dc, const CalcWorkspace& ws, int left, int top, int size) {
  Sketch sk(dc);

  const Pen previousPen = dc.SelectPen(kClearPen);
  const Brush previousBrush = dc.SelectBrush(Brush{false, kWhite});
  dc.Rectangle(left, top, left + size, top + size);
  dc.SetBkColor(kWhite);

  const Shape s = ShapeOf(ws, left, top, size);
  if (!(std::isfinite(s.k) && s.k > 0)) {  // no dimension to draw
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
    return;
  }

  dc.SelectPen(kOutlinePen);
  const bool bottomFlange = ws.h_fa > 0;
  if (bottomFlange) {
    sk.MoveTo(s.cx - s.wa, s.bottom);
    sk.LineTo(s.cx - s.wa, s.bottom - s.ta);
    sk.LineTo(s.left, s.bottom - s.ta);
  } else {
    sk.MoveTo(s.left, s.bottom);
  }
  sk.LineTo(s.left, s.top + s.tf);
  sk.LineTo(s.cx - s.wf, s.top + s.tf);
  sk.LineTo(s.cx - s.wf, s.top);
  sk.LineTo(s.cx + s.wf, s.top);
  sk.LineTo(s.cx + s.wf, s.top + s.tf);
  sk.LineTo(s.right, s.top + s.tf);
  if (bottomFlange) {
    sk.LineTo(s.right, s.bottom - s.ta);
    sk.LineTo(s.cx + s.wa, s.bottom - s.ta);
    sk.LineTo(s.cx + s.wa, s.bottom);
    sk.LineTo(s.cx - s.wa, s.bottom);
  } else {
    sk.LineTo(s.right, s.bottom);
    sk.LineTo(s.left, s.bottom);
  }

  const double cb = ws.c_bot * s.k, cs = ws.c_side * s.k, ct = ws.c_top * s.k;
  const double dw = ws.phi_w * s.k;
  dc.SelectPen(kThinPen);
  if (ws.phi_w != 0) {
    sk.Rectangle(s.left + cs, s.top + ct, s.right - cs, s.bottom - cb);
    sk.Rectangle(s.left + cs + dw, s.top + ct + dw, s.right - cs - dw, s.bottom - cb - dw);
  }

  dc.SelectBrush(Brush{false, kBlack});
  DrawBars(sk, s, ws, s.bottom - cb - dw / 2, -1, ws.layersT, ws.phiT, ws.barsT, ws.gapT);
  DrawBars(sk, s, ws, s.top + ct + dw / 2, +1, ws.layersC, ws.phiC, ws.barsC, ws.gapC);

  dc.SelectFont(kFigureLabelFont);
  dc.SetTextColor(kFigureMagenta);
  const double yd = s.top + ws.d * s.k, yd2 = s.top + ws.d2 * s.k;
  DrawCentroid(sk, s.cx, yd, 4);
  sk.Text(s.cx - s.ww - 24, yd - 7, "C");
  if (ws.A_s2 > 0) {
    DrawCentroid(sk, s.cx, yd2, 3);
    sk.Text(s.cx - s.ww - 24, yd2 - 7, "C'");
  }

  dc.SelectPen(kDimensionPen);
  dc.SetTextColor(kFigureBlue);
  if (ws.b_f > 0 && ws.h_f > 0) {
    sk.Dimension(s.cx - s.wf, s.top - 20, s.cx + s.wf, s.top - 20, 1, 0);
    sk.Label(s.cx - 13, s.top - 27, ws.b_f);
    const double x = s.cx - s.wf - 30;
    sk.Dimension(x, s.top, x, s.top + s.tf, 0, 1);
    sk.Label(x - 60, s.top - 30, ws.h_f);
    sk.MoveTo(x, s.top + s.tf / 2);
    sk.LineTo(x - 20, s.top - 20);
    sk.LineTo(x - 26, s.top - 20);
  }
  if (bottomFlange) {
    // The bottom flange's width below the section, the web's across its
    // middle, and the flange's depth at its right.
    sk.Dimension(s.cx - s.wa, s.bottom + 20, s.cx + s.wa, s.bottom + 20, 1, 0);
    sk.Label(s.cx - 13, s.bottom + 13, ws.b_fa);
    const double webMiddle = (s.top + s.tf + s.bottom - s.ta) / 2;
    sk.Dimension(s.cx - s.ww, webMiddle, s.cx + s.ww, webMiddle, 1, 0);
    sk.Label(s.cx - 13, webMiddle - 20, ws.b_w);
    const double x = s.cx + s.wa + 30;
    sk.Dimension(x, s.bottom - s.ta, x, s.bottom, 0, 1);
    sk.Label(x + 4, s.bottom - s.ta / 2 - 8, ws.h_fa);
  } else if (ws.h_w > 0) {
    sk.Dimension(s.cx - s.ww, s.bottom + 20, s.cx + s.ww, s.bottom + 20, 1, 0);
    sk.Label(s.cx - 13, s.bottom + 13, ws.b_w);
  }
  if (ws.h_w > 0) {
    dc.SelectFont(kFigureUpwardFont);
    // Left of the wider flange.
    const double outer = std::max(s.wf, s.wa);
    double x = s.cx - outer - 60;
    sk.Dimension(x, s.top, x, s.bottom, 0, 1);
    sk.Label(x - 6, s.bottom - (2 * s.hw + s.tf) / 2 + 13, ws.h_w + ws.h_f);
    x = s.cx - outer - 30;
    sk.Dimension(x, s.top + s.tf, x, s.bottom, 0, 1);
    sk.Label(x - 6, s.bottom - s.hw + 13, ws.h_w);
  }

  dc.SelectFont(kFigureUpwardFont);
  double x = s.cx + s.ww + 40;
  sk.Dimension(x, s.top, x, yd, 0, 1);
  sk.Label(x - 6, s.top + ws.d * s.k / 2 + 17, ws.d);

  dc.SelectFont(kFigureLabelFont);
  if (ws.A_s2 > 0) {
    x = s.cx + s.ww + 60;
    sk.Dimension(x, s.top, x, yd2, 0, 1);
    sk.Label(x + 40, yd2 - 50, ws.d2);
    sk.MoveTo(x, s.top + ws.d2 * s.k / 2);
    sk.LineTo(x + 30, yd2 - 45);
    sk.LineTo(x + 40, yd2 - 45);
  }

  // The plastic zero line s and its depth.
  const double ys = s.top + ws.y * s.k;
  dc.SelectPen(kZeroLinePen);
  sk.Line(left + 15, ys, 0.99 * (left + size), ys);
  dc.SetTextColor(kFigureMagenta);
  sk.Text(left + size - 10, ys - 16, "s");
  sk.Text(left + 10, ys - 16, "s");
  dc.SelectPen(kDimensionPen);
  x = s.cx + s.ww + 90;
  sk.Dimension(x, s.top, x, ys, 0, 1);
  dc.SetTextColor(kFigureBlue);
  sk.Label(x + 40, ys + 15, ws.y);
  sk.MoveTo(x, s.top + ws.y * s.k / 2);
  sk.LineTo(x + 30, ys + 25);
  sk.LineTo(x + 40, ys + 25);

  dc.SetTextColor(kBlack);
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
}
