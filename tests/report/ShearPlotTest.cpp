/*
 * Draws the shear diagram through DrawShearPlot onto a RecordingCanvas and reduces the operations
 * to segments with their pens, texts, rectangles, text colours and a flat list of every drawn
 * coordinate. The tests pin the V-axis tick table, the default diagram's labels and hatching, the
 * dash-dot envelope with its numbered regions, downward hatching for negative forces, and
 * coordinate bounds for degenerate or non-finite points. Passing no envelope sets the text colour
 * to blue once; passing one leaves the report's colour unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "report/RecordingCanvas.h"
#include "report/ShearPlot.h"

namespace {

using Points = std::array<double, 11>;
constexpr Points kDefaultX = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// These are eleven points over 0 to 10 m, with shear falling from 600 to 25; the largest |V| of
// 600 picks the 75 tick.
constexpr Points kDefaultV = {600, 600, 500, 400, 300, 200, 150, 100, 75, 50, 25};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The box of the report: left 100, width 700, top 0, height 300. The axes
// meet at (G − E, H + F) = (135, 255).
constexpr int kAxisX = 135, kBaseY = 255;

struct Segment {
  Pen pen;
  int x1, y1, x2, y2;
};

struct Drawing {
  std::vector<Segment> segments;
  std::vector<op::TextOut> texts;
  std::vector<op::Rectangle> rectangles;
  std::vector<Color> textColors;
  std::vector<int> coordinates;

  // Counts the segments drawn in the given pen style. In the tests here, dash-dot segments appear
  // only when an envelope is passed.
  int Count(PenStyle style) const {
    return int(std::count_if(segments.begin(), segments.end(),
                             [&](const Segment& s) { return s.pen.style == style; }));
  }
  // Vertical black lines rising or falling from the x axis right of the V axis.
  int HatchLines() const {
    return int(std::count_if(segments.begin(), segments.end(), [](const Segment& s) {
      // y1 == kBaseY keeps only lines that start on the x axis, and x1 > kAxisX leaves out the V
      // axis itself.
      return s.pen.style == PenStyle::Solid && s.x1 == s.x2 && s.x1 > kAxisX && s.y1 == kBaseY;
    }));
  }
  const op::TextOut* Text(const std::string& text) const {
    for (const op::TextOut& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
};

Drawing Draw(const Points& x, const Points& v, const ShearPlotEnvelope* envelope, int left = 100,
             int width = 700, int top = 0, int height = 300) {
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  DrawShearPlot(canvas, left, width, top, height, x, v, envelope);
  Drawing d;
  Pen pen;
  // cx and cy track the pen position, so each LineTo becomes a segment from the previous point.
  int cx = 0, cy = 0;
  for (const DrawOp& o : canvas.List().ops) {
    if (const auto* p = std::get_if<op::SelectPen>(&o)) pen = p->pen;
    if (const auto* m = std::get_if<op::MoveTo>(&o)) {
      cx = m->x;
      cy = m->y;
      // Moves, line ends and text anchors go into coordinates; rectangles do not.
      d.coordinates.insert(d.coordinates.end(), {m->x, m->y});
    }
    if (const auto* l = std::get_if<op::LineTo>(&o)) {
      d.segments.push_back({pen, cx, cy, l->x, l->y});
      cx = l->x;
      cy = l->y;
      d.coordinates.insert(d.coordinates.end(), {l->x, l->y});
    }
    if (const auto* t = std::get_if<op::TextOut>(&o)) {
      d.texts.push_back(*t);
      d.coordinates.insert(d.coordinates.end(), {t->x, t->y});
    }
    if (const auto* r = std::get_if<op::Rectangle>(&o)) d.rectangles.push_back(*r);
    if (const auto* c = std::get_if<op::SetTextColor>(&o)) d.textColors.push_back(c->color);
  }
  return d;
}

}  // namespace

TEST(ShearPlot, VAxisTable) {
  const struct {
    double vAbsMax, tick, top;
  } cases[] = {
      {0, 5, 55},        {50, 5, 55},         {50.5, 10, 110},      {600, 75, 760},
      {750, 75, 760},    {1000, 100, 1050},   {1001, 150, 1550},    {1500, 150, 1550},
      {4000, 400, 4050}, {4001, 500, 5062.5}, {7000, 750, 7593.75}, {12000, 1500, 15187.5},
  };
  // The tick steps up at the boundaries: 50 keeps 5 while 50.5 takes 10, 1000 keeps 100 while 1001
  // takes 150, and 4000 keeps 400 while 4001 takes 500. In every row, ten ticks reach vAbsMax.
  for (const auto& c : cases) {
    const ShearAxis axis = ShearAxisFor(c.vAbsMax);
    EXPECT_DOUBLE_EQ(axis.tick, c.tick) << c.vAbsMax;
    EXPECT_DOUBLE_EQ(axis.top, c.top) << c.vAbsMax;
  }
  for (double v : {4.2e4, 9.9e9, 1e300}) {  // ten ticks always reach the largest |V|
    const ShearAxis axis = ShearAxisFor(v);
    // Past the table, the tick still satisfies v / 10 ≤ tick < v / 5.
    EXPECT_GE(10 * axis.tick, v);
    EXPECT_LT(10 * axis.tick, 2 * v);
  }
}

TEST(ShearPlot, DefaultDiagramAxesAndHatching) {
  const Drawing d = Draw(kDefaultX, kDefaultV, nullptr);
  // V labels 75 … 750; sy = 210 / 760, so 750 kN stands 207.2 above the x axis.
  for (int w = 1; w <= 10; ++w) ASSERT_NE(d.Text(" " + std::to_string(75 * w) + " "), nullptr) << w;
  // V labels sit 40 units left of the axis, and their y truncates 42.76 to 42.
  EXPECT_EQ(d.Text(" 750 ")->x, kAxisX - 40);
  EXPECT_EQ(d.Text(" 750 ")->y, 42);  // 255 − 207.24 − 5
  // x labels upward at every point: 63 units per metre.
  ASSERT_NE(d.Text(" 10.00 "), nullptr);
  // 10 m lands 630 units right of the V axis, and the label starts 6 units left of that line.
  EXPECT_EQ(d.Text(" 10.00 ")->x, kAxisX + 630 - 6);
  EXPECT_EQ(d.HatchLines(), 51);
  // Line 26 of 51 stands at 5.098 m, where V = 150 + 0.902 × 50 = 195.1 kN.
  const auto hatch26 = std::find_if(d.segments.begin(), d.segments.end(), [](const Segment& s) {
    return s.x1 == 456 && s.x2 == 456 && s.y1 == kBaseY;
  });
  ASSERT_NE(hatch26, d.segments.end());
  EXPECT_EQ(hatch26->y2, 201);  // 255 − 195.1 × 210 / 760
  EXPECT_EQ(d.Count(PenStyle::DashDot), 0);
  // The dialog variant: black frame on its own box and blue text.
  ASSERT_EQ(d.rectangles.size(), 1u);
  // right = 800 is left 100 plus width 700, so the frame is drawn on the plot's own box.
  EXPECT_EQ(d.rectangles[0].right, 800);
  ASSERT_EQ(d.textColors.size(), 1u);
  EXPECT_EQ(d.textColors[0], (Color{0, 0, 255}));
}

TEST(ShearPlot, EnvelopeSkipsUnusedEntriesAndNumbersItsRegions) {
  ShearPlotEnvelope env;
  // The entries after the five copied here keep the zeros that the dash-dot count below shows are
  // skipped.
  const double xs[] = {0, 3, 3, 10, 10};
  const double vs[] = {600, 600, 400, 400, 0.01};
  std::copy(std::begin(xs), std::end(xs), env.x.begin());
  std::copy(std::begin(vs), std::end(vs), env.v.begin());
  const Drawing d = Draw(kDefaultX, kDefaultV, &env);

  EXPECT_EQ(d.Count(PenStyle::DashDot), 4);  // the zero entries after (10, 0.01) are skipped
  ASSERT_NE(d.Text(" 1"), nullptr);
  ASSERT_NE(d.Text(" 2"), nullptr);
  EXPECT_EQ(d.Text(" 3"), nullptr);  // the drop from 0.01 to an unused entry
  // Region 1 over 0 … 3 m at 600 kN: x = 135 + 1.5 × 63 − 3, y = 255 − 165.8 − 20.
  EXPECT_EQ(d.Text(" 1")->x, 226);
  EXPECT_EQ(d.Text(" 1")->y, 69);
  EXPECT_EQ(d.HatchLines(), 51);
  // With an envelope no text colour is set, and the frame starts at the top of the box.
  EXPECT_TRUE(d.textColors.empty());  // the report's black text stays
  ASSERT_FALSE(d.rectangles.empty());
  EXPECT_EQ(d.rectangles[0].top, 0);
}

TEST(ShearPlot, NegativeOrdinatesHatchDownward) {
  Points v;
  v.fill(-100);
  const Drawing d = Draw(kDefaultX, v, nullptr);
  EXPECT_EQ(d.HatchLines(), 51);
  for (const Segment& s : d.segments) {
    // Downward means y greater than the base line, since y grows down the page.
    if (s.x1 == s.x2 && s.x1 > kAxisX && s.y1 == kBaseY) {
      EXPECT_GT(s.y2, kBaseY);
    }
  }
}

TEST(ShearPlot, OddAbscissaeAndOrdinatesDrawWithinReach) {
  const struct {
    Points x, v;
  } cases[] = {
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, kDefaultV},   // all equal: no length
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, kDefaultV},  // decreasing
      {{0, 1, 1, 3, 3, 5, 6, 6, 8, 9, 9}, kDefaultV},   // vertical jumps
      {{200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300}, kDefaultV},
      {kDefaultX, {kNaN, 1, kInf, -kInf, 5, 1e300, -1e300, 0, 0, 0, 0}},
      {{kNaN, 1, 2, kInf, 4, 5, 6, 7, 8, 9, 1e300}, kDefaultV},
  };
  for (const auto& c : cases) {
    ShearPlotEnvelope env;
    env.x = {0, 5, 5, 10, 10};
    env.v = {1e30, 1e30, kNaN, 100, 0.01};
    // The casts give both list elements one pointer type, so each case is drawn once without the
    // envelope and once with it.
    for (const ShearPlotEnvelope* e : {static_cast<const ShearPlotEnvelope*>(nullptr),
                                       static_cast<const ShearPlotEnvelope*>(&env)}) {
      const Drawing d = Draw(c.x, c.v, e);
      // Every recorded coordinate must fall strictly between −1000 and 2000, even with envelope
      // entries of 1e30 and NaN.
      for (int coordinate : d.coordinates) {
        EXPECT_GT(coordinate, -1000);
        EXPECT_LT(coordinate, 2000);
      }
    }
  }
  // With equal abscissae there is nothing to hatch.
  EXPECT_EQ(Draw(cases[0].x, kDefaultV, nullptr).HatchLines(), 0);
  // Vertical jumps still leave a drawable length, so all 51 hatch lines appear, unlike the equal
  // abscissae, which give none.
  EXPECT_EQ(Draw(cases[2].x, kDefaultV, nullptr).HatchLines(), 51);
}
