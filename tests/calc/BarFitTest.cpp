#include <gtest/gtest.h>

#include "calc/BarFit.h"
#include "calc/Calculate.h"

TEST(BarFit, ClearDistanceOfTheBarsOfEachLayer) {
  // 8.2(2): clear distance ≥ max(1·Ø; 20 mm) (d_g + 5 mm unknown). The bars
  // stand inside the stirrup: 600 - 2·40 - 2·10 = 500 mm for the default web.
  struct Case {
    const char* name;
    double b_w;
    ReinforcementLayer bottom;
    double clear, required;
    bool passes;
  } const cases[] = {
      {"six Ø24 in 600", 600, {24, 6, 0}, 71.2, 24, true},                    // (500 - 144)/5
      {"twelve Ø24 in 600", 600, {24, 12, 0}, 19.273, 24, false},             // (500 - 288)/11
      {"four Ø12 in 300", 300, {12, 4, 0}, 50.667, 20, true},                 // (200 - 48)/3
      {"ten Ø16 in 300", 300, {16, 10, 0}, 4.444, 20, false},                 // (200 - 160)/9
      {"ten Ø25 in 300: they overlap", 300, {25, 10, 0}, -5.556, 25, false},  // (200 - 250)/9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc;
    doc.m_bw = c.b_w;
    doc.m_tension[1] = c.bottom;
    const BarFit fit = ComputeBarFit(FillWorkingValues(doc));
    EXPECT_DOUBLE_EQ(fit.width, c.b_w - 100);
    ASSERT_EQ(fit.layers.size(), 2u);  // the bottom row and the default four Ø12 on top
    const LayerFit& f = fit.layers[0];
    EXPECT_TRUE(f.across);
    EXPECT_NEAR(f.clear, c.clear, 1e-3);
    EXPECT_DOUBLE_EQ(f.required, c.required);
    EXPECT_EQ(f.acrossCheck.name, "a_h T1");
    EXPECT_EQ(f.acrossCheck.clause, "8.2(2)");
    EXPECT_EQ(f.acrossCheck.passed, c.passes);
    EXPECT_FALSE(f.between);
    // Four Ø12 on top: (500 - 48)/3 = 150.67 in the default web.
    EXPECT_EQ(fit.layers[1].acrossCheck.name, "a_h S1");
  }
}

TEST(BarFit, GapBetweenLayersAndSingleBars) {
  // A second row of Ø32 over Ø25 needs max(32; 25; 20) = 32 mm clear between
  // the rows; a row of one bar has no neighbour across.
  CVELMORDoc doc;
  doc.m_tension[1] = {25, 4, 0};
  doc.m_tension[2] = {32, 2, 30};
  doc.m_compression[1] = {16, 1, 0};
  const BarFit fit = ComputeBarFit(FillWorkingValues(doc));
  ASSERT_EQ(fit.layers.size(), 3u);
  EXPECT_FALSE(fit.layers[0].between);
  const LayerFit& upper = fit.layers[1];
  EXPECT_TRUE(upper.between);
  EXPECT_DOUBLE_EQ(upper.gap, 30);
  EXPECT_DOUBLE_EQ(upper.gapRequired, 32);
  EXPECT_EQ(upper.betweenCheck.name, "a_v T2");
  EXPECT_FALSE(upper.betweenCheck.passed);
  EXPECT_NEAR(upper.clear, 436, 1e-9);  // (500 - 64)/1
  EXPECT_FALSE(fit.layers[2].across);
}
