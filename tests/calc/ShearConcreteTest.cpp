/*
 * Exercises ComputeShearConcrete, the shear resistance of concrete without shear reinforcement,
 * against hand values on workspaces built by FillWorkingValues. The size factor k is capped at 2,
 * the ratio ρ_1 of the anchored tension bars at 0.02, and the axial stress term at 0.2·f_cd in
 * compression. V_Rdc is the larger of the calculated value and the minimum, and a separate slab
 * minimum is kept beside them. Most cases alter the document; the exact-bound case edits the
 * filled workspace directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/ShearConcrete.h"

namespace {

ShearConcreteResult ShearValues(const CVELMORDoc& doc) {
  return ComputeShearConcrete(FillWorkingValues(doc));
}

// Default beam with the web height chosen for d = h_w − 40 − 10 − 24/2.
CVELMORDoc WithDepth(double d) {
  CVELMORDoc doc;
  // For example d = 150 gives h_w = 212; the size-factor test checks this round trip before using
  // it.
  doc.m_hw = d + 62;
  return doc;
}

}  // namespace

TEST(ShearConcrete, DefaultBeam) {
  const ShearConcreteResult ws = ShearValues(CVELMORDoc{});
  // A_s1 counts the anchored bars, 8 Ø16 by default, not the 6 Ø24 tension bars.
  EXPECT_NEAR(ws.A_s1, 1608.495, 1e-3);  // 8·3.14159265·16²/4
  EXPECT_DOUBLE_EQ(ws.b_shear, 600);
  EXPECT_DOUBLE_EQ(ws.C_Rdc, 0.12);         // 0.18 / 1.5
  EXPECT_NEAR(ws.k_shear, 1.488532, 1e-6);  // 1 + √(200/838)
  EXPECT_DOUBLE_EQ(ws.k1_shear, 0.15);
  EXPECT_NEAR(ws.rho_1, 0.0031991, 1e-7);  // 1608.5 / (600·838)
  // 0.12·1.48853·(100·0.0031991·30)^⅓·600·838/1000 = 0.178624·2.12636·502.8
  EXPECT_NEAR(ws.V_Rdc_calc, 190.861, 1e-3);
  EXPECT_NEAR(ws.v_min, 0.348150, 1e-6);               // 0.035·1.48853^1.5·√30
  EXPECT_NEAR(ws.V_Rdc_min, 175.050, 1e-3);            // 0.34815·600·838/1000
  EXPECT_DOUBLE_EQ(ws.V_Rdc, ws.V_Rdc_calc);           // 190.9 > 175.0
  EXPECT_NEAR(ws.v_min_slab, 1.241504, 1e-6);          // (0.34/1.5)·√30
  EXPECT_NEAR(ws.V_Rdc_min_slab, 624.228, 1e-3);       // 1.2415·600·838/1000
  // With the larger slab minimum the slab resistance is that minimum, 624.2 kN, not the calculated
  // 190.9.
  EXPECT_DOUBLE_EQ(ws.V_Rdc_slab, ws.V_Rdc_min_slab);  // 624.2 > 190.9
}

TEST(ShearConcrete, SizeFactorIsCappedAtTwo) {
  struct Case {
    double d, k;
  } const cases[] = {
      {150, 2},    // 1 + √(200/150) = 2.155, capped
      {200, 2},    // exactly at the bound
      {800, 1.5},  // 1 + √(1/4)
      {838, 1.488532},
  };
  for (const Case& c : cases) {
    // Confirms the helper gives the intended d, so a wrong k points at the cap and not at the
    // geometry.
    EXPECT_DOUBLE_EQ(FillWorkingValues(WithDepth(c.d)).d, c.d);
    const ShearConcreteResult ws = ShearValues(WithDepth(c.d));
    EXPECT_NEAR(ws.k_shear, c.k, 1e-6) << "d = " << c.d;
  }
}

TEST(ShearConcrete, ReinforcementRatioIsCappedAtTwoPercent) {
  struct Case {
    double bars;  // Ø16 anchored bars on 600 × 838
    double rho_1;
  } const cases[] = {
      {0, 0},
      {8, 0.0031991},   // 1608.5 / 502800
      {50, 0.0199942},  // 50·201.062 = 10053.10; / 502800, just below the bound
      {51, 0.02},       // 10254.2 / 502800 = 0.02039, capped
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    // Only row 1 of the anchored bars changes; 0 bars gives ρ_1 = 0 with no division fault.
    doc.m_anchored[1].barCount = c.bars;
    EXPECT_NEAR(ShearValues(doc).rho_1, c.rho_1, 1e-7) << c.bars << " bars";
  }
  // A ratio of exactly 0.02 stays 0.02.
  CalcWorkspace ws = FillWorkingValues(CVELMORDoc{});
  // Clearing every anchored row first leaves the single Ø20 bar as the whole area, 314.159 mm².
  ws.phiA = {};
  ws.barsA = {};
  ws.phiA[1] = 20;
  ws.barsA[1] = 1;
  ws.d = 100;
  // b_w = 314.159/(0.02·100) = 157.08 mm, chosen so A/(b_w·d) lands on 0.02 and the cap must leave
  // it unchanged.
  ws.b_w = 3.14159265 * 400 / 4 / 0.02 / 100;
  EXPECT_DOUBLE_EQ(ComputeShearConcrete(ws).rho_1, 0.02);
}

TEST(ShearConcrete, AnchoredLayersCountEvenBehindAnEmptyRow) {
  CVELMORDoc doc;
  // The sum must pass over the empty row and still reach this one.
  doc.m_anchored[3] = {20, 2, 10};  // row 2 has no bars
  // 8·π·16²/4 + 2·π·20²/4 = 1608.50 + 628.32
  EXPECT_NEAR(ShearValues(doc).A_s1, 2236.814, 1e-3);
}

TEST(ShearConcrete, WithoutAnchoredBarsTheMinimumGoverns) {
  CVELMORDoc doc;
  doc.m_anchored = {};
  ShearConcreteResult ws = ShearValues(doc);
  EXPECT_DOUBLE_EQ(ws.A_s1, 0);
  EXPECT_DOUBLE_EQ(ws.rho_1, 0);
  // With no anchored steel the ρ_1 term vanishes, so the calculated value is 0 and the minimum
  // governs.
  EXPECT_DOUBLE_EQ(ws.V_Rdc_calc, 0);
  EXPECT_DOUBLE_EQ(ws.V_Rdc, ws.V_Rdc_min);

  doc.m_Ncp = 540;  // σ_cp = 540000/540000 = 1 MPa
  ws = ShearValues(doc);
  // The axial term 0.15·σ_cp·b_w·d is added to both the calculated value and the minimum.
  EXPECT_NEAR(ws.V_Rdc_calc, 75.42, 1e-9);  // 0.15·1·600·838/1000
  EXPECT_NEAR(ws.V_Rdc_min, 175.050 + 75.42, 1e-3);
}

TEST(ShearConcrete, AxialStressIsBoundedByAFifthOfTheDesignStrength) {
  // 6.2.2(1): σ_cp = N_Ed/A_c < 0.2·f_cd, f_cd = α_cc·f_ck/γ_c (3.15). The
  // default section is 600 × 900 = 540000 mm², b_w·d = 600·838 = 502800 mm²,
  // k = 1 + √(200/838) = 1.48853, ρ_1 = 1608.50/502800 = 0.0031991.
  struct Case {
    double f_ck, alpha_cc, N_cp;  // MPa, -, kN
    double sigma_cp;              // what enters V_Rd,c, MPa
    bool bounded;
    double V_Rdc_calc, V_Rdc_min;  // kN
  } const cases[] = {
      // C25, σ_cp = 6480e3/540000 = 12 MPa > 0.2·25/1.5 = 3.333 MPa:
      // [0.12·1.48853·(100·0.0031991·25)^⅓ + 0.15·3.333]·502800 = [0.35721 + 0.5]·502.8
      {25, 1.0, 6480, 25 / 1.5 * 0.2, true, 431.007, 411.198},  // v_min 0.31781
      // C30, σ_cp = 2160e3/540000 = 4 MPa = 0.2·20 exactly: not above the bound.
      // [0.37960 + 0.15·4]·502.8; v_min = 0.34815
      {30, 1.0, 2160, 4, false, 492.541, 476.730},
      // The same stress with α_cc = 0.85: 0.2·0.85·30/1.5 = 3.4 MPa.
      {30, 0.85, 2160, 3.4, true, 447.289, 431.478},
      // Tension (σ_cp = −1 MPa) is never bounded: [0.37960 − 0.15]·502.8.
      {30, 1.0, -540, -1, false, 115.441, 99.630},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_fck = c.f_ck;
    doc.m_alphaCC = c.alpha_cc;
    doc.m_Ncp = c.N_cp;
    const CalcWorkspace ws = FillWorkingValues(doc);
    const ShearConcreteResult r = ComputeShearConcrete(ws);
    // N_cp in kN over 540000 mm² gives MPa as N_cp/540; the workspace keeps the unbounded stress,
    // and only the result's axial record applies the bound.
    EXPECT_NEAR(ws.sigma_cp, c.N_cp / 540, 1e-12) << "the section's stress stays as N_cp gives it";
    EXPECT_NEAR(r.axial.sigma_cp, c.sigma_cp, 1e-12) << c.N_cp;
    EXPECT_EQ(r.axial.bounded, c.bounded) << c.N_cp;
    EXPECT_NEAR(r.V_Rdc_calc, c.V_Rdc_calc, 1e-3) << c.N_cp;
    EXPECT_NEAR(r.V_Rdc_min, c.V_Rdc_min, 1e-3) << c.N_cp;
    // The governing value is the larger of the two, as in the default beam.
    EXPECT_NEAR(r.V_Rdc, std::fmax(c.V_Rdc_calc, c.V_Rdc_min), 1e-3) << c.N_cp;
  }
}
