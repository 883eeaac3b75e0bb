// The crack block's tension area, load cases and faces: the effective
// tension area round the tension bars, the characteristic moment, the
// quasi-permanent axial force and a hogging moment.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/CrackWidth.h"
#include "calc/Calculate.h"

namespace {

// Default beam 600 × 900, 6 Ø24 at 838 and 4 Ø12 at 56, C30/37, B500,
// k_t 0.4, w_max 0.3, with the loads of a case.
CrackBlockValues Loaded(double M_Et, double N_Et = 0, double M_Ek = 0, CVELMORDoc doc = {}) {
  doc.m_MEt = M_Et;
  CalcWorkspace ws = FillWorkingValues(doc);
  ws.M_Ek = M_Ek;
  ws.N_Et = N_Et;
  return ComputeCrackBlock(ws);
}

// A T-section: flange b_f × h_f on a web b_w × h_w, one layer of tension bars.
CVELMORDoc TSection(double bf, double hf, double bw, double hw, double bars, double phi) {
  CVELMORDoc doc;
  doc.m_bf = bf;
  doc.m_hf = hf;
  doc.m_bw = bw;
  doc.m_hw = hw;
  doc.m_tension[1] = {phi, bars, 0};
  return doc;
}

}  // namespace

TEST(CrackLoads, TheTensionAreaLiesRoundTheTensionBars) {
  // 7.3.2(3), Figure 7.1: A_c,eff = b·h_c,ef at the tensioned face,
  // h_c,ef = min(2.5·(h − d); (h − x)/3; h/2).
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double M_Et;
    double bars, axis, half;  // the three terms
    double A_c_eff;
  };
  CVELMORDoc flangeOnTop = TSection(2000, 100, 500, 400, 2, 32);
  flangeOnTop.m_compression[1] = {0, 0, 0};
  const Case cases[] = {
      // min(2.5·62; (900 − 186.378)/3; 450) = 155 over the width 600.
      {"rectangle", CVELMORDoc{}, 400, 155, 237.874, 450, 93000},
      // Flange 2000 × 100 in compression on a 500 × 400 web, 2 Ø32 at
      // d = 500 − 40 − 10 − 16 = 434; x = 60.353 in the flange:
      // min(2.5·66; (500 − 60.353)/3; 250) = 146.549 over the web's 500 only.
      {"flange in compression", flangeOnTop, 150, 165, 146.549, 250, 73274.5},
      // Flange 1200 × 150 under a hogging moment: the top bars 4 Ø12 at 56 are
      // the tension steel, the flange is in tension and its width counts:
      // min(2.5·56; (700 − 88.132)/3; 350) = 140, 1200·140.
      {"flange in tension", TSection(1200, 150, 300, 550, 6, 24), -200, 140, 203.956, 350, 168000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackBlockValues v = Loaded(c.M_Et, 0, 0, c.doc);
    EXPECT_NEAR(v.h_cef_bars, c.bars, 1e-3);
    EXPECT_NEAR(v.h_cef_axis, c.axis, 1e-3);
    EXPECT_NEAR(v.h_cef_half, c.half, 1e-3);
    EXPECT_NEAR(v.A_c_eff, c.A_c_eff, 0.1);
    EXPECT_NEAR(v.rho_p_eff, v.section.A_s / c.A_c_eff, 1e-7);  // (7.10)
  }
}

TEST(CrackLoads, AFlangedSectionFailsOnTheWebsTensionArea) {
  // Flange 2000 × 100 on a 500 × 400 web, 2 Ø32 (1608.50 mm²) at 434, M_Et =
  // 150 kNm, w_max = 0.4. x = 60.353, I = 2000·x³/3 + α·1608.5·373.647² = 1.50756e9,
  // σ_s = 6.0606·150e6·373.647/1.50756e9 = 225.317 MPa.
  // ρ_p,eff = 1608.5/73274.5 = 0.021952 (7.10);
  // σ_s,cr = 0.4·2.8965/0.021952·(1 + 6.0606·0.021952) = 59.801 MPa;
  // bars 368 apart > 5·(50 + 16) = 330: s_r,max = 1.3·(500 − 60.353) = 571.541 (7.14);
  // w_k = 225.317/200000·(1 − 59.801/225.317)·571.541 = 0.4730 > 0.4.
  // (A_c,eff taken as λ·A_c, flange and all, gave 117239 mm², σ_s,cr 91.47
  // and the bound 0.6: 0.386, which passed.)
  CVELMORDoc doc = TSection(2000, 100, 500, 400, 2, 32);
  doc.m_compression[1] = {0, 0, 0};
  doc.m_wMax = 0.4;
  const CrackBlockValues v = Loaded(150, 0, 0, doc);
  EXPECT_NEAR(v.x_n, 60.353, 1e-3);
  EXPECT_NEAR(v.sigma_s_qp, 225.317, 1e-3);
  EXPECT_NEAR(v.sigma_s_cr, 59.801, 1e-3);
  EXPECT_TRUE(v.barsFarApart);
  EXPECT_NEAR(v.s_rmax_b, 571.541, 1e-3);
  EXPECT_NEAR(v.w_k_b, 0.4730, 1e-4);
  EXPECT_DOUBLE_EQ(v.widthCheck.E_d, v.w_k_b);
  EXPECT_FALSE(v.widthCheck.passed);
}

TEST(CrackLoads, SteelStressIsLimitedUnderTheCharacteristicMoment) {
  // 7.2(5): σ_s ≤ 0.8·500 = 400 MPa under M_Ek; σ_s = 189.893·M/400 for the
  // default beam (the bottom bars are the most stressed), the crack width
  // still from M_Et.
  struct Case {
    const char* name;
    double M_Et, M_Ek;
    bool given;
    double sigma_s_k, d_k;
    bool passes;
  } const cases[] = {
      {"not given: M_Et", 400, 0, false, 189.893, 838, true},
      {"given", 400, 600, true, 284.840, 838, true},                    // 189.893·1.5
      {"given, above the limit", 400, 900, true, 427.260, 838, false},  // 189.893·2.25
      // Hogging M_Ek = −300 tensions the top bars 4 Ø12, at 900 − 56 = 844 from
      // the bottom face: x = 78.869 with the bottom bars at (α − 1)·A,
      // I = 1.70712e9, σ_s = 6.0606·300e6·765.131/1.70712e9 = 814.909.
      {"given, hogging", 400, -300, true, 814.909, 844, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackBlockValues v = Loaded(c.M_Et, 0, c.M_Ek);
    EXPECT_EQ(v.characteristicGiven, c.given);
    EXPECT_NEAR(v.sigma_s_k, c.sigma_s_k, 1e-3);
    EXPECT_NEAR(v.d_k, c.d_k, 1e-9);
    EXPECT_NEAR(v.sigma_s_qp, 189.893, 1e-3);
    EXPECT_EQ(v.stressCheck.clause, "7.2(5)");
    EXPECT_DOUBLE_EQ(v.stressCheck.E_d, v.sigma_s_k);
    EXPECT_DOUBLE_EQ(v.stressCheck.R_d, 400);
    EXPECT_EQ(v.stressCheck.passed, c.passes);
  }
}

TEST(CrackLoads, AxialForceEntersTheSteelStressAndTheSpacing) {
  // 7.3.4(2): σ_s of the cracked section under M_Et and N_Et (worked in
  // TransformedSection.CrackedSectionUnderMomentAndAxialForce). ρ_p,eff =
  // 0.029186, σ_s,cr = 46.718 and s_r,max = 309.791 as in bending alone.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double M_Et, N_Et;
    double sigma_s, k_2, s_rmax, w_k;
  };
  // 6 Ø24 at the top too: N = −1000 kN, M = 50 kNm leave the section wholly in
  // tension; the faces' strains 156.676/E_s and 211.738/E_s give (7.13)
  // k2 = (211.738 + 156.676)/(2·211.738) = 0.869975; h_c,ef has no (h − x)/3
  // term (Figure 7.1 d): 155; s_r,max = 170 + 0.8·0.869975·0.425·24/0.029186 = 413.230;
  // w_k = 207.945/200000·(1 − 46.718/207.945)·413.230 = 0.333118.
  CVELMORDoc symmetric;
  symmetric.m_compression[1] = {24, 6, 0};
  const Case cases[] = {
      // 279.154/200000·(1 − 46.718/279.154)·309.791
      {"tension 500 kN", CVELMORDoc{}, 400, -500, 279.154, 0.5, 309.791, 0.360032},
      // 1 − 46.718/49.081 = 0.048 < 0.6: 49.081/200000·0.6·309.791
      {"compression 1000 kN", CVELMORDoc{}, 400, 1000, 49.081, 0.5, 309.791, 0.045615},
      {"wholly in tension", symmetric, 50, -1000, 207.945, 0.869975, 413.230, 0.333118},
      // The section stays compressed (σ_s = −30.690 MPa): no crack.
      {"wholly compressed", CVELMORDoc{}, 10, 3000, -30.690, 0.5, 309.791, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackBlockValues v = Loaded(c.M_Et, c.N_Et, 0, c.doc);
    EXPECT_NEAR(v.sigma_s_qp, c.sigma_s, 1e-3);
    EXPECT_NEAR(v.k_2, c.k_2, 1e-6);
    EXPECT_NEAR(v.s_rmax, c.s_rmax, 1e-3);
    EXPECT_NEAR(v.w_k, c.w_k, 1e-6);
    EXPECT_NEAR(v.h_cef, 155, 1e-9);
    EXPECT_EQ(v.widthCheck.passed, c.w_k <= 0.3);
  }
  EXPECT_TRUE(std::isnan(Loaded(50, -1000, 0, symmetric).h_cef_axis));
}

TEST(CrackLoads, AHoggingMomentIsWorkedOnTheTopBars) {
  // M_Et < 0: the section upside down, the top bars 4 Ø12 (452.39 mm²) at 844
  // from the bottom face are the tension steel, the bottom bars at 62 are in
  // compressed concrete. x = 78.869, I = 1.70712e9 (as in the characteristic
  // case); σ_s = 6.0606·|M|·765.131/1.70712e9.
  // h_c,ef = min(2.5·56; (900 − 78.869)/3; 450) = 140; ρ_p,eff = 452.39/84000 =
  // 0.0053856; σ_s,cr = 0.4·2.8965/0.0053856·(1 + 6.0606·0.0053856) = 222.152;
  // c = 40 + 10 = 50, bars (600 − 20 − 80 − 12)/3 = 162.667 apart ≤ 5·(50 + 6) = 280:
  // s_r,max = 3.4·50 + 0.8·0.5·0.425·12/0.0053856 = 548.789 (7.11).
  struct Case {
    double M_Et, sigma_s, w_k;
  } const cases[] = {
      // 2716.365/200000·(1 − 222.152/2716.365)·548.789: fails both checks
      {-1000, 2716.365, 6.843981},
      // 814.909/200000·(1 − 222.152/814.909)·548.789
      {-300, 814.909, 1.626494},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M_Et);
    const CrackBlockValues v = Loaded(c.M_Et);
    EXPECT_TRUE(v.hogging);
    EXPECT_NEAR(v.section.d, 844, 1e-9);
    EXPECT_NEAR(v.section.A_s, 452.389, 1e-3);
    EXPECT_DOUBLE_EQ(v.c, 50);
    EXPECT_NEAR(v.section.s_bars, 162.667, 1e-3);
    EXPECT_NEAR(v.x_n, 78.869, 1e-3);
    EXPECT_NEAR(v.sigma_s_qp, c.sigma_s, 1e-3);
    EXPECT_NEAR(v.sigma_s_cr, 222.152, 1e-3);
    EXPECT_NEAR(v.s_rmax, 548.789, 1e-3);
    EXPECT_NEAR(v.w_k, c.w_k, 1e-6);
    // 7.2(5) on |σ_s| of the top bars, M_Ek not given.
    EXPECT_NEAR(v.stressCheck.E_d, c.sigma_s, 1e-3);
    EXPECT_FALSE(v.stressCheck.passed);
    EXPECT_FALSE(v.widthCheck.passed);
  }
}
