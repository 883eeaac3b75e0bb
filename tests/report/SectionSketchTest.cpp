/*
 * Computes working values with FillWorkingValues, draws the section sketch with the arguments 250,
 * 150, 400, and sorts the recorded operations by pen and brush. This lets the outline path,
 * stirrup rectangles, bar discs, centroid marks, labels and plastic zero line be checked by
 * coordinate. In every case here the section is centred at (450, 350), and the scale is 360 over
 * the larger of width and depth: 0.4 for 900 deep, 0.3 for 1200 wide. The last test feeds empty,
 * huge and NaN sections and bounds the number and size of the discs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "report/RecordingCanvas.h"
#include "report/SectionSketch.h"

namespace {

// These are the three pens the operations are sorted by: width-2 black for the outline, hairline
// black for stirrups, and red dash-dot for the zero line.
constexpr Pen kOutline{PenStyle::Solid, 2, kBlack};
constexpr Pen kThin{PenStyle::Solid, 0, kBlack};
constexpr Pen kZeroLine{PenStyle::DashDot, 0, kRed};

struct XY {
  int x, y;
  bool operator==(const XY&) const = default;
};

// The operations of the sketch, sorted by what they draw; `before` changes
// the working values the sketch is drawn from.
struct Sketch {
  std::vector<XY> outline;  // MoveTo and LineTo points with the width-2 black pen
  std::vector<op::Rectangle> stirrups;
  std::vector<op::Ellipse> bars;  // black discs
  std::vector<op::Ellipse> centroids;
  std::vector<std::string> labels;  // texts
  std::vector<std::pair<XY, XY>> zeroLines;
};

// `before` edits the computed workspace, so a test can set a value, such as the zero-line depth,
// that only a full pass would fill.
Sketch DrawSketch(const CVELMORDoc& doc, void (*before)(CalcWorkspace&) = nullptr) {
  CalcWorkspace ws = FillWorkingValues(doc);
  if (before) before(ws);
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  DrawSectionSketch(canvas, ws, 250, 150, 400);

  Sketch s;
  // pen and brush hold the most recent selection, since each drawing operation takes its style
  // from what was selected before it.
  Pen pen;
  Brush brush;
  // `at` is the current point, so a zero-line LineTo is stored together with the point it starts
  // from.
  XY at{};
  for (const DrawOp& o : canvas.List().ops) {
    if (const auto* p = std::get_if<op::SelectPen>(&o)) pen = p->pen;
    if (const auto* b = std::get_if<op::SelectBrush>(&o)) brush = b->brush;
    if (const auto* m = std::get_if<op::MoveTo>(&o)) {
      at = {m->x, m->y};
      if (pen == kOutline) s.outline.push_back(at);
    }
    if (const auto* l = std::get_if<op::LineTo>(&o)) {
      if (pen == kOutline) s.outline.push_back({l->x, l->y});
      if (pen == kZeroLine) s.zeroLines.push_back({at, {l->x, l->y}});
      at = {l->x, l->y};
    }
    if (const auto* r = std::get_if<op::Rectangle>(&o))
      if (pen == kThin) s.stirrups.push_back(*r);
    if (const auto* e = std::get_if<op::Ellipse>(&o))
      (brush.color == kBlack ? s.bars : s.centroids).push_back(*e);
    if (const auto* t = std::get_if<op::TextOut>(&o)) s.labels.push_back(t->text);
  }
  return s;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

double CentreX(const op::Ellipse& e) { return (e.left + e.right) / 2.0; }
double CentreY(const op::Ellipse& e) { return (e.top + e.bottom) / 2.0; }

}  // namespace

TEST(SectionSketch, DefaultRectangle) {
  // 600 × 900 at 0.4: 240 × 360 centred at (450, 350); covers 16, stirrup 4.
  const Sketch s = DrawSketch(CVELMORDoc{});
  // The nine-point path climbs the left side, steps across the top flange and descends the right
  // side. With the flange cleared those steps have no length, which repeats the top corners.
  const std::vector<XY> outline = {{330, 530}, {330, 170}, {330, 170}, {330, 170}, {570, 170},
                                   {570, 170}, {570, 170}, {570, 530}, {330, 530}};
  EXPECT_EQ(s.outline, outline);
  // The outer stirrup face sits one cover inside the outline and the inner face 4 further in: 330
  // + 16 = 346, then 346 + 4 = 350.
  ASSERT_EQ(s.stirrups.size(), 2u);
  EXPECT_EQ((std::array{s.stirrups[0].left, s.stirrups[0].top, s.stirrups[0].right,
                        s.stirrups[0].bottom}),
            (std::array{346, 186, 554, 514}));
  EXPECT_EQ((std::array{s.stirrups[1].left, s.stirrups[1].top, s.stirrups[1].right,
                        s.stirrups[1].bottom}),
            (std::array{350, 190, 550, 510}));

  // Six Ø24 bars (radius 4.8) at y = 530 − 16 − 4 − 4.8 = 505.2, from x = 354.8
  // with a pitch of 190.4 / 5; four Ø12 bars at y = 170 + 16 + 4 + 2.4 = 192.4.
  ASSERT_EQ(s.bars.size(), 10u);
  for (int j = 0; j < 6; ++j) {
    // 38.08 = 190.4 / 5, where the six centres span 545.2 − 354.8, each end being cover, stirrup
    // and bar radius inside the face.
    EXPECT_NEAR(CentreX(s.bars[j]), 354.8 + j * 38.08, 1) << j;
    EXPECT_NEAR(CentreY(s.bars[j]), 505.2, 1) << j;
  }
  for (int j = 6; j < 10; ++j) EXPECT_NEAR(CentreY(s.bars[j]), 192.4, 1) << j;
  // The last top bar touches the right inner stirrup face: 570 − 16 − 4 − 2.4 = 547.6.
  EXPECT_NEAR(CentreX(s.bars[9]), 570 - 16 - 4 - 2.4, 1);

  EXPECT_EQ(s.centroids.size(), 2u);  // C and C'
  EXPECT_TRUE(Has(s.labels, "C'"));
  EXPECT_TRUE(Has(s.labels, " 600.0 "));
  EXPECT_TRUE(Has(s.labels, " 838.0 "));
  EXPECT_FALSE(Has(s.labels, " 400.0 "));  // the cleared flange has no dimensions
}

TEST(SectionSketch, TSectionScalesToItsFlange) {
  CVELMORDoc doc;
  doc.m_bf = 1200;
  doc.m_hf = 200;
  doc.m_hw = 700;
  // 1200 wide at 0.3: flange 360 × 60, web 180 × 210, h = 270 centred at 350.
  const Sketch s = DrawSketch(doc);
  // The flange runs from x 270 to 630 between y 215 and 275, and the web from 360 to 540 down to
  // 485, which is 350 ± 135 for the 270-unit depth.
  const std::vector<XY> outline = {{360, 485}, {360, 275}, {270, 275}, {270, 215}, {630, 215},
                                   {630, 275}, {540, 275}, {540, 485}, {360, 485}};
  EXPECT_EQ(s.outline, outline);
  EXPECT_TRUE(Has(s.labels, " 1200.0 "));
  EXPECT_TRUE(Has(s.labels, " 200.0 "));
  EXPECT_TRUE(Has(s.labels, " 900.0 "));
}

TEST(SectionSketch, ISectionDrawsItsBottomFlangeWithItsDimensions) {
  CVELMORDoc doc;
  doc.m_bw = 300, doc.m_hw = 750, doc.m_bf = 800, doc.m_hf = 150;
  doc.m_bfa = 800, doc.m_hfa = 150;
  // h = 900 at 0.4: flanges 320 × 60, web 120 wide, from y 170 to 530.
  const Sketch s = DrawSketch(doc);
  // The path goes round the bottom flange (y 470 to 530), the web (x 390 to 510) and the top
  // flange (y 170 to 230), with both flanges spanning x 290 to 610.
  const std::vector<XY> outline = {{290, 530}, {290, 470}, {390, 470}, {390, 230}, {290, 230},
                                   {290, 170}, {610, 170}, {610, 230}, {510, 230}, {510, 470},
                                   {610, 470}, {610, 530}, {290, 530}};
  EXPECT_EQ(s.outline, outline);
  // Both flanges' widths and depths, the web's width, h and h_w.
  EXPECT_EQ(std::count(s.labels.begin(), s.labels.end(), " 800.0 "), 2);
  EXPECT_EQ(std::count(s.labels.begin(), s.labels.end(), " 150.0 "), 2);
  EXPECT_TRUE(Has(s.labels, " 300.0 "));
  EXPECT_TRUE(Has(s.labels, " 900.0 "));
  EXPECT_TRUE(Has(s.labels, " 750.0 "));
}

TEST(SectionSketch, WithoutStirrupTheBarsSitAtTheCovers) {
  CVELMORDoc doc;
  doc.m_stirrupDia = 0;
  const Sketch s = DrawSketch(doc);
  EXPECT_TRUE(s.stirrups.empty());
  ASSERT_EQ(s.bars.size(), 10u);
  // With no stirrup the bars sit one cover plus one radius in: 530 − 16 − 4.8 vertically and 330 +
  // 16 + 4.8 horizontally.
  EXPECT_NEAR(CentreY(s.bars[0]), 530 - 16 - 4.8, 1);
  EXPECT_NEAR(CentreX(s.bars[0]), 330 + 16 + 4.8, 1);
}

TEST(SectionSketch, SingleBarInTheMiddle) {
  CVELMORDoc doc;
  doc.m_tension[1].barCount = 1;
  const Sketch s = DrawSketch(doc);
  // One bar in the first tension row plus the four top bars makes five, and the single bar goes to
  // the centre line at x 450.
  ASSERT_EQ(s.bars.size(), 5u);
  EXPECT_NEAR(CentreX(s.bars[0]), 450, 1);
}

TEST(SectionSketch, PlasticZeroLineAtItsDepth) {
  // Set by the bending set-up in a full pass; here y = 300 mm is given directly.
  const Sketch s = DrawSketch(CVELMORDoc{}, [](CalcWorkspace& ws) { ws.y = 300; });
  // The zero line runs past both faces of the section (x 330 to 570), from 265 to 643, and is
  // labelled with its depth.
  ASSERT_EQ(s.zeroLines.size(), 1u);
  EXPECT_EQ(s.zeroLines[0].first, (XY{265, 290}));  // 170 + 300 × 0.4
  EXPECT_EQ(s.zeroLines[0].second, (XY{643, 290}));
  EXPECT_TRUE(Has(s.labels, " 300.0 "));
}

TEST(SectionSketch, OddSectionsDrawWithoutHarm) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const auto noWeb = [](CVELMORDoc& d) { d.m_bw = 0, d.m_bf = 800, d.m_hf = 200; };
  const auto nothing = [](CVELMORDoc& d) { d.m_bw = d.m_hw = d.m_bf = d.m_hf = 0; };
  const auto manyBars = [](CVELMORDoc& d) { d.m_tension[1].barCount = 1e12; };
  const auto notANumber = [](CVELMORDoc& d) { d.m_hw = kNaN, d.m_coverSide = kNaN; };
  const auto huge = [](CVELMORDoc& d) { d.m_bw = 1e300, d.m_coverTop = -1e300; };
  // Bars of 1e15 mm in every layer: discs far wider than the page once kept
  // the PNG export painting for minutes.
  const auto hugeBars = [](CVELMORDoc& d) {
    for (int i = 1; i < kLayerRows; ++i) {
      d.m_tension[i] = d.m_compression[i] = {1e15, 200, 20};
    }
  };
  // Unary + turns each captureless lambda into a plain function pointer, giving the list a single
  // element type.
  for (void (*change)(CVELMORDoc&) : {+noWeb, +nothing, +manyBars, +notANumber, +huge, +hugeBars}) {
    CVELMORDoc doc;
    change(doc);
    const Sketch s = DrawSketch(doc);
    // Whatever the input, the sketch draws at most 204 discs, and none is wider than 2 × 1229 + 1
    // units.
    EXPECT_LE(s.bars.size(), 204u);
    for (const op::Ellipse& bar : s.bars) EXPECT_LE(bar.right - bar.left, 2 * 1229 + 1);
  }
}
