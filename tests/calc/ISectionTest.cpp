// The I-section: a 300 mm web between two 800 × 150 flanges, h = 900, with
// the default bars (6 Ø24 at the bottom, d = 838; 4 Ø12 at the top,
// d2 = 56), C30/37 and B500. Every value worked by hand below.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Bending.h"
#include "calc/Calculate.h"
#include "calc/CrackWidth.h"
#include "calc/Deflection.h"
#include "calc/RequiredSteel.h"

namespace {

CVELMORDoc ISection(double M_Ed = 500) {
  CVELMORDoc doc;
  doc.m_bw = 300;
  doc.m_hw = 750;  // the web's height, the bottom flange's 150 within it
  doc.m_bf = 800;
  doc.m_hf = 150;
  doc.m_bfa = 800;
  doc.m_hfa = 150;
  doc.m_MEd = M_Ed;
  return doc;
}

}  // namespace

TEST(ISection, GrossSectionSelfWeightAndNotionalSize) {
  const CalcWorkspace ws = FillWorkingValues(ISection());
  // A_c = 2·800·150 + 300·600 = 420000 mm²
  EXPECT_NEAR(ws.A_c, 420000, 1e-6);
  // 9.2.1.1(3): A_s,max = 0.04·A_c = 16800 mm²
  EXPECT_NEAR(ComputeBending(ws).A_s_max, 16800, 1e-6);

  const DeflectionValues v = ComputeDeflection(ws);
  EXPECT_NEAR(v.A_c, 420000, 1e-6);
  // Symmetric: the centroid at 450 from the bottom; concrete alone
  // I_c = 800·900³/12 − 500·600³/12 = 48.6e9 − 9.0e9 = 39.6e9 mm⁴.
  EXPECT_NEAR(v.y_c, 450, 1e-9);
  EXPECT_NEAR(v.I_c, 39.6e9, 1);
  // Annex B (B.6): u = 2·800 + 2·150 + 2·750 + 2·(800 − 300) = 4400 mm
  // (the top, the flanges' sides and overhangs, the web's sides, the
  // bottom); h_0 = 2·420000/4400 = 190.909 mm.
  EXPECT_NEAR(v.P_c, 4400, 1e-9);
  EXPECT_NEAR(v.h_0, 190.909, 1e-3);
  // Self weight 420000e-6 m²·25 kN/m³ = 10.5 kN/m.
  EXPECT_NEAR(v.p_k_oma, 10.5, 1e-9);
}

TEST(ISection, UncrackedSectionAndCrackingMoment) {
  // 7.3.4, 7.4.3: the bars at (α_e − 1)·A with α_e = 200000/33000 =
  // 6.060606: A_s = 2714.336, A_s2 = 452.389 mm²;
  // A = 420000 + 5.060606·(2714.336 + 452.389) = 436025.55 mm²;
  // y = (420000·450 + 13736.19·838 + 2289.36·56)/436025.55 = 460.1545 from the top;
  // I_I = 39.6e9 + 420000·10.1545² + 13736.19·377.8455² + 2289.36·404.1545²
  //     = 41.97833e9 mm⁴;
  // M_cr = f_ctm·I_I/(h − y) = 2.8965·41.97833e9/439.8455 = 276.44 kNm.
  const CrackBlockValues c = ComputeCrackBlock(FillWorkingValues(ISection()));
  EXPECT_NEAR(c.A_red, 436025.55, 0.01);
  EXPECT_NEAR(c.y_b, 900 - 460.1545, 1e-3);
  EXPECT_NEAR(c.I_I, 41.97833e9, 1e4);
  EXPECT_NEAR(c.M_cr, 276.44, 0.01);

  // The deflection block cracks with the same section.
  EXPECT_NEAR(ComputeDeflection(FillWorkingValues(ISection())).M_cr, 276.44, 0.01);
}

TEST(ISection, EffectiveTensionAreaTakesTheBottomFlangesWidth) {
  // 7.3.2(3), Figure 7.1: h_c,ef = min(2.5·(900 − 838); (h − x)/3; 450) =
  // 155 mm (x lies in the top flange, well above 435), 5 mm more than the
  // bottom flange: A_c,eff = 800·150 + 300·5 = 121500 mm².
  const CrackBlockValues c = ComputeCrackBlock(FillWorkingValues(ISection()));
  EXPECT_NEAR(c.h_cef, 155, 1e-9);
  EXPECT_NEAR(c.A_c_eff, 121500, 1e-6);
}

TEST(ISection, CrackedUnderAHoggingMomentTheBottomFlangeIsCompressed) {
  // 7.3.4: the top bars (4 Ø12 = 452.389 mm², d = 844 from the bottom) in
  // tension at α_e·A, the bottom ones (2714.336 mm² at 62) in the compressed
  // concrete at (α_e − 1)·A, the 800 wide flange in compression:
  // 400·x² + 5.060606·2714.336·(x − 62) = 6.060606·452.389·(844 − x)
  // gives x = 70.718 mm (within the flange's 150; the 300 web alone would
  // give 100.38); I_cr = 800·x³/3 + 13736.19·8.718² + 2741.75·773.282²
  //                    = 1.734827e9 mm⁴.
  CVELMORDoc doc = ISection();
  doc.m_MEt = -100;
  const CrackBlockValues c = ComputeCrackBlock(FillWorkingValues(doc));
  EXPECT_TRUE(c.hogging);
  EXPECT_NEAR(c.x_n, 70.718, 1e-3);
  EXPECT_NEAR(c.I_xn, 1.734827e9, 1e3);
}

TEST(ISection, BendingResistanceUnderBothSigns) {
  // 6.1, 3.1.7(3): f_cd = 20, f_yd = 434.783, λ = 0.8, ε_cu3 = 0.0035.
  // +M: the block in the top flange, 800 wide; the top bars at 56 in
  // compression, elastic: 12800·x + 452.389·700·(x − 56)/x = 2714.336·434.783
  // gives x = 83.960, σ_s2 = 233.11 MPa;
  // M_Rd = 12800·83.960·(838 − 33.584) + 452.389·233.11·(838 − 56) = 946.96 kNm.
  const BendingResult sagging = ComputeBending(FillWorkingValues(ISection(500)));
  EXPECT_NEAR(sagging.state.x, 83.960, 1e-3);
  EXPECT_NEAR(sagging.state.M_Rd, 946.96, 0.01);

  // −M: the bottom flange, 800 wide, is the compression zone. The top bars
  // (d = 844 from the bottom) yield: 196691 N; the bottom bars at 62 lie
  // below x and are in tension, elastic: 12800·x = 196691 +
  // 2714.336·700·(62 − x)/x gives x = 50.213, their σ = 164.32 MPa.
  // About the centroid (450): M_Rd = 12800·50.213·(450 − 20.085)
  //   + 196691·(844 − 450) − 2714.336·164.32·(450 − 62) = 180.75 kNm.
  // Without the bottom flange the 300 web would carry the block.
  const BendingResult hogging = ComputeBending(FillWorkingValues(ISection(-150)));
  EXPECT_TRUE(hogging.hogging);
  EXPECT_EQ(hogging.section.b, 800);
  EXPECT_NEAR(hogging.state.x, 50.213, 1e-3);
  EXPECT_NEAR(hogging.state.M_Rd, 180.75, 0.01);
}

TEST(ISection, MinimumSteelWithTheTensionFlange) {
  // 9.2.1.1(1): b_t is the mean width of the tension zone, below the
  // centroid at 450: (300·300 + 800·150)/450 = 466.667 mm;
  // A_s,min = max(0.26·2.8965/500·466.667·838; 0.0013·466.667·838) = 589.02 mm².
  const BendingResult r = ComputeBending(FillWorkingValues(ISection()));
  EXPECT_NEAR(r.b_t, 466.667, 1e-3);
  EXPECT_NEAR(r.A_s_min, 589.02, 0.01);
}

TEST(ISection, RequiredSteelUnderAHoggingMomentTakesTheBottomFlange) {
  // The upside-down section designs with the bottom flange 800 × 150 as the
  // flange: its capacity M_f = 20·800·150·(844 − 75) = 1845.6 kNm carries
  // 150 kNm, so the block is a rectangle 800 wide.
  const RequiredSteelResult r = ComputeRequiredSteel(FillWorkingValues(ISection(-150)));
  EXPECT_EQ(r.which, RequiredSteelCase::Flange);
  EXPECT_EQ(r.b_f, 800);
  EXPECT_NEAR(r.M_f, 1845.6, 0.01);
}
