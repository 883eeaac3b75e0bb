#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/CrackWidth.h"

namespace {

// A beam with one tension layer and no compression steel, so the bending
// set-up cannot change A_s2.
CVELMORDoc Beam(double hw, double bw, double bf, double hf, double bars, double phi) {
  CVELMORDoc doc;
  doc.m_hw = hw;
  doc.m_bw = bw;
  doc.m_bf = bf;
  doc.m_hf = hf;
  doc.m_tension[1] = {phi, bars, 0};
  doc.m_compression[1] = {0, 0, 0};
  return doc;
}

// First moment of the compression zone of depth x (flange b_f × h_f on a
// web b_w) minus that of the transformed tension steel, about the axis.
double MomentBalance(const CalcWorkspace& ws, double x) {
  const double flange = ws.b_f * ws.h_f * (x - ws.h_f / 2);
  const double web = ws.b_w * (x - ws.h_f) * (x - ws.h_f) / 2;
  return flange + web - ws.alpha_e * ws.A_s * (ws.d - x);
}

}  // namespace

TEST(CrackWidth, WorkingValueStageOfTheDefaultBeam) {
  const CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  EXPECT_NEAR(ws.alpha_e, 6.060606, 1e-6);  // 200000 / 33000
  EXPECT_DOUBLE_EQ(ws.phi_eq, 24);          // 6·24² / (6·24)
  // 600·x²/2 + α·452.39·(x − 56) = α·2714.34·(838 − x)  →  x = 185.93
  EXPECT_NEAR(ws.x_cr, 185.927, 1e-3);
  EXPECT_NEAR(ws.xcr_over_h, 0.206586, 1e-6);  // 185.927 / 900
  // (1 − 0.2066)/3 = 0.2645 exceeds 2.5·(1 − 838/900) = 0.17222, which wins.
  EXPECT_NEAR(ws.hceff_over_h, 0.172222, 1e-6);
  // 7.3.4(2), long-term loading k_t = 0.4; ρ_s = 2714.34/540000 = 0.0050265;
  // 0.4·2.8965·0.17222/0.0050265·(6.0606·0.0050265/0.17222 + 1) = 39.696·1.17689
  EXPECT_NEAR(ws.sigma_s_cr, 46.718, 1e-3);
  // (7.11), c to the bars 40 + 10 = 50:
  // 3.4·50 + 0.8·0.5·0.425·24·0.17222/0.0050265 = 170 + 139.79
  EXPECT_NEAR(ws.s_rmax, 309.791, 1e-3);
  EXPECT_NEAR(ws.s_rmax_b, 928.294, 1e-3);  // 1.3·(900 − 185.927)
  EXPECT_DOUBLE_EQ(ws.s_bars, 95.2);        // (600 − 20 − 80 − 24) / (6 − 1)
}

TEST(CrackWidth, BlockValuesOfTheDefaultBeam) {
  CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  const CrackBlockValues v = ComputeCrackBlock(ws);
  // A_red = 540000 + 6.0606·(2714.34 + 452.39) = 559192.3
  EXPECT_NEAR(v.A_red, 559192.3, 0.1);
  // y_b = (α·2714.34·62 + 540000·450 + α·452.39·844) / 559192.3
  EXPECT_NEAR(v.y_b, 440.517, 1e-3);
  EXPECT_NEAR(v.M_cr, 258.42, 0.01);  // 2.8965·3.9302e10 / 440.52 / 1e6
  EXPECT_DOUBLE_EQ(v.x_n, 185);       // 185.93 truncated
  // 600·185³/3 + α·2714.34·653² + α·452.39·129²
  EXPECT_NEAR(v.I_xn, 8.3266009e9, 1e2);
  // α·400·(838 − 185.927)·1e6 / 8.3266e9, the lever with x_cr, not x_n
  EXPECT_NEAR(v.sigma_s_qp, 189.847, 1e-3);
  EXPECT_DOUBLE_EQ(v.c, 50);  // 40 to the stirrup + Ø10
  // (7.9): 1 − 46.718/189.847 = 0.75392, above the bound 0.6
  EXPECT_NEAR(v.strainFactor, 0.753916, 1e-6);
  // (7.8): 189.847/200000 · 0.75392 · 309.791
  EXPECT_NEAR(v.w_k, 0.22170, 1e-5);
  EXPECT_NEAR(v.w_k_b, 0.66433, 1e-5);    // 189.847/200000 · 0.75392 · 928.294
  EXPECT_DOUBLE_EQ(v.spacingLimit, 310);  // 5·(50 + 24/2)
  EXPECT_FALSE(v.barsFarApart);
  EXPECT_TRUE(v.barsClose);
  EXPECT_DOUBLE_EQ(v.sigma_s_lim, 400);  // 7.2(5): 0.8·500
}

TEST(CrackWidth, CrackedAxisOfRectangleAndTSections) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double x_cr;  // rectangle of width b, untruncated
    double x_n;   // the block's own axis, whole millimetres
  };
  const Case cases[] = {
      // 600 × 900, 6 Ø24: the web formulas reduce to the rectangle's.
      // 300·x² = α·2714.34·(838 − x), no compression steel
      {"rectangle", Beam(900, 600, 0, 0, 6, 24), 188.692, 188},
      // Flange 600 × 80 on a 250 × 520 web, 4 Ø25 at d = 537.5:
      // b_f·h_f²/2 = 1.92e6 < α·1963.5·(537.5 − 80) = 5.44e6, axis in the web.
      {"T, axis below the flange", Beam(520, 250, 600, 80, 4, 25), 127.524, 132},
      // Flange 1500 × 200: 3e7 ≥ α·942.5·(540 − 200) = 1.94e6, axis in the flange.
      {"T, axis in the flange", Beam(400, 300, 1500, 200, 3, 20), 60.435, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcWorkspace ws = FillWorkingValues(c.doc);
    const CrackBlockValues v = ComputeCrackBlock(ws);
    EXPECT_NEAR(ws.x_cr, c.x_cr, 1e-3);
    EXPECT_DOUBLE_EQ(v.x_n, c.x_n);
    EXPECT_EQ(v.x_n, std::trunc(v.x_n));
    // The truncated axis lies within the millimetre below the true root.
    if (ws.h_f > 0 && v.x_n <= ws.h_f) {
      const double b = ws.b_f;
      EXPECT_LE(b * v.x_n * v.x_n / 2 - ws.alpha_e * ws.A_s * (ws.d - v.x_n), 0);
      const double x1 = v.x_n + 1;
      EXPECT_GT(b * x1 * x1 / 2 - ws.alpha_e * ws.A_s * (ws.d - x1), 0);
      EXPECT_NEAR(v.I_xn,
                  b * std::pow(v.x_n, 3) / 3 + ws.alpha_e * ws.A_s * std::pow(ws.d - v.x_n, 2), 1);
    } else {
      EXPECT_LE(MomentBalance(ws, v.x_n), 0);
      EXPECT_GT(MomentBalance(ws, v.x_n + 1), 0);
      const double web = v.x_n - ws.h_f;
      const double I =
          ws.b_f * std::pow(ws.h_f, 3) / 12 + ws.b_f * ws.h_f * std::pow(v.x_n - ws.h_f / 2, 2) +
          ws.b_w * std::pow(web, 3) / 3 + ws.alpha_e * ws.A_s * std::pow(ws.d - v.x_n, 2);
      EXPECT_NEAR(v.I_xn, I, 1);
    }
  }
}

TEST(CrackWidth, BarSpacingOfTheFirstLayer) {
  // Clear width 600 − 2·10 − 2·40 − 24 = 476.
  struct Case {
    double bars, s_bars;
  } const cases[] = {{1, 476}, {2, 476}, {3, 238}, {6, 95.2}};
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_tension[1].barCount = c.bars;
    EXPECT_DOUBLE_EQ(FillWorkingValues(doc).s_bars, c.s_bars) << c.bars << " bars";
  }
}
