#include <gtest/gtest.h>

#include <cmath>

#include "calc/Calculate.h"

TEST(WorkingValues, DefaultSectionDepthsAndAreas) {
  const CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  EXPECT_DOUBLE_EQ(ws.h, 900);
  EXPECT_DOUBLE_EQ(ws.h_f, 0);  // a zero flange width clears the thickness
  EXPECT_DOUBLE_EQ(ws.b, 600);
  EXPECT_EQ(ws.layersT, 1);
  EXPECT_EQ(ws.layersC, 1);
  EXPECT_DOUBLE_EQ(ws.d, 838.0);  // 900 - 40 - 10 - 24/2
  EXPECT_DOUBLE_EQ(ws.d2, 56.0);  // 40 + 10 + 12/2
  EXPECT_NEAR(ws.A_s, 6 * 3.14159265 * 24 * 24 / 4, 1e-9);
  EXPECT_DOUBLE_EQ(ws.A_c, 540000);
  EXPECT_DOUBLE_EQ(ws.phiT[0], 10);
  EXPECT_DOUBLE_EQ(ws.xi_lim, 0.45);
  // The exponent is the decimal 0.66667, not two thirds.
  EXPECT_DOUBLE_EQ(ws.f_ctm, 0.3 * std::pow(30.0, 0.66667));
  EXPECT_GT(std::abs(ws.f_ctm - 0.3 * std::cbrt(900.0)), 1e-5);
}

TEST(WorkingValues, LayersAfterTheFirstEmptyOneAreIgnored) {
  CVELMORDoc doc;
  doc.m_tension[3] = {20, 2, 30};
  EXPECT_EQ(FillWorkingValues(doc).layersT, 1);
  doc.m_tension[2] = {20, 2, 30};
  const CalcWorkspace ws = FillWorkingValues(doc);
  EXPECT_EQ(ws.layersT, 3);
  // Layer 2 sits 12 + 30 + 10 above layer 1's centre.
  const double a1 = 6 * 24 * 24, a2 = 2 * 20 * 20;
  EXPECT_NEAR(ws.d, (a1 * 838 + a2 * (838 - 52) + a2 * (838 - 52 - 50)) / (a1 + 2 * a2), 1e-9);
}

TEST(WorkingValues, ZeroDimensionsRemoveTheirPart) {
  CVELMORDoc doc;
  doc.m_bf = 1200;
  doc.m_hf = 0;  // a flange without thickness is no flange
  CalcWorkspace ws = FillWorkingValues(doc);
  EXPECT_DOUBLE_EQ(ws.b_f, 0);
  EXPECT_DOUBLE_EQ(ws.b, 600);
  doc.m_hf = 150;
  doc.m_bw = 0;
  ws = FillWorkingValues(doc);
  EXPECT_DOUBLE_EQ(ws.h_w, 0);
  EXPECT_DOUBLE_EQ(ws.b, 1200);
  EXPECT_DOUBLE_EQ(ws.A_c, 1200 * 150);
  doc.m_tension[1].barCount = 0;
  ws = FillWorkingValues(doc);
  EXPECT_TRUE(std::isnan(ws.d));  // 0/0 with no tension steel; nothing stops
}
