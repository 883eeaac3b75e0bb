#include <gtest/gtest.h>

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

}  // namespace

TEST(CrackWidth, WorkingValueStageOfTheDefaultBeam) {
  const CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  EXPECT_NEAR(ws.alpha_e, 6.060606, 1e-6);  // 200000 / 33000
  EXPECT_DOUBLE_EQ(ws.phi_eq, 24);          // 6·24² / (6·24)
  // The top bars sit in compressed concrete and count (α − 1)·A_s2:
  // 600·x²/2 + 5.0606·452.39·(x − 56) = 6.0606·2714.34·(838 − x)  →  x = 186.378
  EXPECT_NEAR(ws.x_cr, 186.378, 1e-3);
  EXPECT_NEAR(ws.xcr_over_h, 0.207087, 1e-6);  // 186.378 / 900
  // h_c,ef = min(2.5·(900 − 838); (900 − 186.378)/3; 900/2) = min(155; 237.87; 450) = 155.
  EXPECT_NEAR(ws.hceff_over_h, 0.172222, 1e-6);
  // 7.3.4(2), k_t = 0.4; ρ_p,eff = 2714.34/(600·155) = 0.029186;
  // 0.4·2.8965/0.029186·(1 + 6.0606·0.029186) = 39.697·1.17689
  EXPECT_NEAR(ws.sigma_s_cr, 46.718, 1e-3);
  // (7.11), c to the bars 40 + 10 = 50: 3.4·50 + 0.8·0.5·0.425·24/0.029186 = 170 + 139.79
  EXPECT_NEAR(ws.s_rmax, 309.791, 1e-3);
  EXPECT_NEAR(ws.s_rmax_b, 927.708, 1e-3);  // (7.14) 1.3·(900 − 186.378)
  EXPECT_DOUBLE_EQ(ws.s_bars, 95.2);        // (600 − 20 − 80 − 24) / (6 − 1)
}

TEST(CrackWidth, BlockValuesOfTheDefaultBeam) {
  CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  const CrackBlockValues v = ComputeCrackBlock(ws);
  EXPECT_FALSE(v.hogging);
  // Uncracked, every bar (α − 1)·A: A_red = 540000 + 5.0606·(2714.34 + 452.39) = 556025.5
  EXPECT_NEAR(v.A_red, 556025.5, 0.1);
  // y_b = (540000·450 + 5.0606·2714.34·62 + 5.0606·452.39·844) / 556025.5
  EXPECT_NEAR(v.y_b, 442.037, 1e-3);
  // I_I = 600·900³/12 + 540000·7.963² + 5.0606·(2714.34·380.04² + 452.39·401.96²)
  EXPECT_NEAR(v.I_I, 3.8838035e10, 1e3);
  EXPECT_NEAR(v.M_cr, 254.491, 1e-3);  // 2.8965·3.8838e10 / 442.037 / 1e6
  EXPECT_NEAR(v.x_n, 186.378, 1e-3);   // the root itself, not cut to whole mm
  // 600·186.378³/3 + 5.0606·452.39·130.378² + 6.0606·2714.34·651.622²
  EXPECT_NEAR(v.I_xn, 8.3188253e9, 1e2);
  // α·400·(838 − 186.378)·1e6 / 8.3188e9
  EXPECT_NEAR(v.sigma_s_qp, 189.893, 1e-3);
  EXPECT_DOUBLE_EQ(v.c, 50);  // 40 to the stirrup + Ø10
  // (7.9): 1 − 46.718/189.893 = 0.75398, above the bound 0.6
  EXPECT_NEAR(v.strainFactor, 0.753976, 1e-6);
  // (7.8): 189.893/200000 · 0.75398 · 309.791
  EXPECT_NEAR(v.w_k, 0.221772, 1e-6);
  EXPECT_NEAR(v.w_k_b, 0.664123, 1e-6);   // 189.893/200000 · 0.75398 · 927.708
  EXPECT_DOUBLE_EQ(v.spacingLimit, 310);  // 5·(50 + 24/2)
  EXPECT_FALSE(v.barsFarApart);
  EXPECT_TRUE(v.barsClose);
  EXPECT_DOUBLE_EQ(v.sigma_s_lim, 400);  // 7.2(5): 0.8·500
}

TEST(CrackWidth, CrackedAxisOfRectangleAndTSections) {
  // Sections without top bars; the axis balances the first moments of the
  // compressed concrete and α·A_s, and I is taken about it.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double x, I;
  };
  const Case cases[] = {
      // 600 × 900, 6 Ø24 at 838: 300·x² = α·2714.34·(838 − x);
      // I = 600·x³/3 + α·2714.34·(838 − x)²
      {"rectangle", Beam(900, 600, 0, 0, 6, 24), 188.692, 8.2792176e9},
      // Flange 600 × 80 on a 250 × 520 web, 4 Ø25 at 537.5: the axis passes
      // below the flange, so the web below it is compressed too:
      // 600·80·(x − 40) + 250·(x − 80)²/2 = α·1963.50·(537.5 − x)  →  x = 132.978;
      // I = 600·80³/12 + 48000·92.978² + 250·52.978³/3 + α·1963.5·404.522²
      {"T, axis below the flange", Beam(520, 250, 600, 80, 4, 25), 132.978, 2.4002348e9},
      // Flange 1500 × 200, 3 Ø20 at 540: 750·x² = α·942.48·(540 − x), x within the flange.
      {"T, axis in the flange", Beam(400, 300, 1500, 200, 3, 20), 60.435, 1.4240235e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcWorkspace ws = FillWorkingValues(c.doc);
    const CrackBlockValues v = ComputeCrackBlock(ws);
    EXPECT_NEAR(v.x_n, c.x, 1e-3);
    EXPECT_NEAR(ws.x_cr, c.x, 1e-3);
    EXPECT_NEAR(v.I_xn, c.I, 1e2);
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

TEST(CrackWidth, TopBarsAloneUnderASaggingMoment) {
  // Without bottom bars the top bars alone are in tension under the sagging
  // moment, with a lever of some 50 mm: far above 0.8·f_yk.
  CVELMORDoc topBarsOnly;
  topBarsOnly.m_tension[1] = {0, 0, 0};
  const CrackBlockValues v = ComputeCrackBlock(FillWorkingValues(topBarsOnly));
  EXPECT_GT(v.sigma_s_k, 10000);
  EXPECT_DOUBLE_EQ(v.d_k, 56);
  EXPECT_FALSE(v.stressCheck.passed);
  EXPECT_FALSE(v.widthCheck.passed);
}
