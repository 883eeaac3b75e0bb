#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Creep.h"
#include "calc/Deflection.h"
TEST(Deflection, DefaultBeam) {
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(CVELMORDoc{}));
  EXPECT_DOUBLE_EQ(v.A_c, 540000);
  EXPECT_DOUBLE_EQ(v.P_c, 3000);  // 2·900 + 2·600: no flange
  EXPECT_DOUBLE_EQ(v.y_c, 450);
  EXPECT_DOUBLE_EQ(v.I_c, 3.645e10);  // 600·900³/12
  EXPECT_DOUBLE_EQ(v.h_0, 360);       // (B.6) 2·540000/3000

  // Annex B, f_cm = 38 > 35: α_1 = (35/38)^0.7 = 0.944059, α_2 = (35/38)^0.2 = 0.983687.
  // (B.3b) φ_RH = [1 + 0.5/(0.1·360^⅓)·α_1]·α_2 = [1 + 0.702859·0.944059]·0.983687
  EXPECT_NEAR(v.creep.phi_RH, 1.636404, 1e-6);
  EXPECT_NEAR(v.creep.beta_fcm, 2.725320, 1e-6);  // (B.4) 16.8/√38
  EXPECT_NEAR(v.creep.beta_t0, 0.557035, 1e-6);   // (B.5) 1/(0.1 + 14^0.2) = 1/1.795218
  EXPECT_NEAR(v.phi_creep, 2.484225, 1e-6);       // (B.2) the product
  EXPECT_NEAR(v.E_c_eff, 9471.26, 0.01);          // (7.20) 33000 / 3.484225

  // Cracking, short term: α_e = 200000/33000 = 6.0606.
  EXPECT_NEAR(v.A_red, 559192.28, 0.01);  // 540000 + 6.0606·(2714.34 + 452.39)
  EXPECT_NEAR(v.y_0_red, 440.517, 1e-3);
  EXPECT_NEAR(v.x_surve, 459.483, 1e-3);
  // 3.645e10 + 540000·9.483² + α·2714.34·378.52² + α·452.39·403.48²
  EXPECT_NEAR(v.I_red, 3.93018646e10, 1e3);
  EXPECT_NEAR(v.W_red, 8.921749e7, 10);  // I_red / 440.517
  EXPECT_NEAR(v.M_cr, 258.419, 1e-3);    // 2.8965·8.9217e7 / 1e6

  // Long term: α_e,L = 200000/9471.26 = 21.1165.
  EXPECT_NEAR(v.alpha_e_L, 21.1165, 1e-4);
  EXPECT_NEAR(v.A_red_L, 606870.2, 0.1);  // 540000 + 21.1165·3166.73
  // (21.1165·452.39·844 + 540000·450 + 21.1165·2714.34·62) / 606870.2
  EXPECT_NEAR(v.y_0_red_L, 419.556, 1e-3);
  // 3.645e10 + 540000·30.444² + α_L·2714.34·357.556² + α_L·452.39·424.444²
  EXPECT_NEAR(v.I_red_L, 4.59993e10, 1e5);
  // Fully cracked: 300·x² + α_L·3166.73·x − α_L·(452.39·56 + 2714.34·838) = 0
  EXPECT_NEAR(v.x_pragu, 306.055, 1e-3);
  // 600·x³/3 + α_L·2714.34·(x − 838)² + α_L·452.39·(x − 56)²
  EXPECT_NEAR(v.I_pragu, 2.25498e10, 1e5);

  EXPECT_DOUBLE_EQ(v.p_k_oma, 13.5);  // 540000·25 / 1e6
  EXPECT_DOUBLE_EQ(v.M_k_oma, 243);   // 13.5·12²/8
  EXPECT_DOUBLE_EQ(v.M_k_kasu, 90);   // 5·12²/8

  // Self weight: 258.4 > 243, uncracked.
  EXPECT_TRUE(v.selfWeight.uncracked);
  EXPECT_FALSE(v.selfWeight.cracked);
  EXPECT_DOUBLE_EQ(v.selfWeight.I_eff, v.I_red_L);
  // 5e12·13.5·12⁴ / (384·9471.26·4.59993e10)
  EXPECT_NEAR(v.selfWeight.w, 8.3664, 1e-4);

  // Self weight and imposed load: 333 > 258.4, cracked.
  EXPECT_TRUE(v.total.cracked);
  EXPECT_NEAR(v.total.zeta, 0.698887, 1e-6);  // (7.19) 1 − 0.5·(258.419/333)²
  // (7.18) in curvature: 1/I = 0.698887/2.25498e10 + 0.301113/4.59993e10
  EXPECT_NEAR(v.total.I_eff, 2.66388e10, 1e5);
  // 5e12·18.5·12⁴ / (384·9471.26·2.66388e10): about 20 mm
  EXPECT_NEAR(v.total.w, 19.7976, 1e-4);

  // 7.4.1(4): 12000/250 = 48 mm.
  EXPECT_DOUBLE_EQ(v.w_lim, 48);
  EXPECT_EQ(v.limit.block, "deflection");
  EXPECT_EQ(v.limit.name, "w");
  EXPECT_EQ(v.limit.clause, "7.4.1(4)");
  EXPECT_EQ(v.limit.unit, "mm");
  EXPECT_DOUBLE_EQ(v.limit.E_d, v.total.w);
  EXPECT_DOUBLE_EQ(v.limit.R_d, 48);
  EXPECT_TRUE(v.limit.passed);
}

TEST(Deflection, CreepCoefficientOfAnnexB) {
  struct Case {
    const char* name;
    double f_ck, h_0, RH, t_strike, phi;
  } const cases[] = {
      // f_cm 38: α_1 0.944059, α_2 0.983687; 300^⅓ = 6.694330.
      // φ_RH = (1 + 0.5/0.669433·0.944059)·0.983687 = 1.677303 (B.3b),
      // β(f_cm) = 16.8/√38 = 2.725320, β(14) = 1/(0.1 + 1.695218) = 0.557035:
      // φ = 2.546312, as Figure 3.1 reads for indoor air.
      {"C30/37 300 mm RH 50 t0 14", 30, 300, 50, 14, 2.546312},
      // f_cm 28 ≤ 35 (B.3a): φ_RH = 1 + 0.2/(0.1·5.313293) = 1.376414,
      // β(f_cm) = 16.8/√28 = 3.174902, β(28) = 1/(0.1 + 1.947294) = 0.488450.
      {"C20/25 150 mm RH 80 t0 28", 20, 150, 80, 28, 2.134515},
      // h_0 360: φ_RH 1.636404 (B.3b), β(f_cm) 2.725320;
      // β(99) = 1/(0.1 + 2.506842) = 0.383606: φ = 1.710777.
      {"t0 99", 30, 360, 50, 99, 1.710777},
      // β(1000) = 1/(0.1 + 3.981072) = 0.245034: φ = 1.092783.
      {"t0 1000", 30, 360, 50, 1000, 1.092783},
      // One day is the earliest: β(1) = 1/1.1 = 0.909091, φ = 4.054296.
      {"t0 1", 30, 360, 50, 1, 4.054296},
      {"t0 half a day", 30, 360, 50, 0.5, 4.054296},
      {"t0 0", 30, 360, 50, 0, 4.054296},
      // Saturated air: φ_RH = α_2 = 0.983687, φ = 0.983687·2.725320·0.557035.
      {"RH 100", 30, 360, 100, 14, 1.493335},
  };
  for (const Case& c : cases) {
    const CreepValues creep = ComputeCreep(c.f_ck, c.h_0, c.RH, c.t_strike);
    EXPECT_NEAR(creep.phi, c.phi, c.phi * 1e-5) << c.name;
    EXPECT_NEAR(creep.phi, creep.phi_RH * creep.beta_fcm * creep.beta_t0, 1e-12) << c.name;
  }
  // The acceptance figure, to 1 %.
  EXPECT_NEAR(ComputeCreep(30, 300, 50, 14).phi, 2.546, 0.01 * 2.546);
}

TEST(Deflection, CreepIsFinitePositiveAndFallsWithAgeForEveryClass) {
  const double classes[] = {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90};
  const double ages[] = {1, 3, 7, 10, 14, 28, 99, 100, 101, 365, 1000, 1e5};
  for (double f_ck : classes) {
    for (double RH : {20.0, 50.0, 80.0, 100.0}) {
      for (double h_0 : {50.0, 360.0, 1500.0}) {
        double previous = std::numeric_limits<double>::infinity();
        for (double t : ages) {
          const double phi = ComputeCreep(f_ck, h_0, RH, t).phi;
          SCOPED_TRACE(testing::Message()
                       << "C" << f_ck << " RH " << RH << " h_0 " << h_0 << " t_0 " << t);
          ASSERT_TRUE(std::isfinite(phi));
          ASSERT_GT(phi, 0);
          ASSERT_LT(phi, previous);  // (B.5) falls with t_0, with no step at 100 days
          previous = phi;
        }
      }
    }
  }
}

TEST(Deflection, HumidityAndAgeReachTheEffectiveModulus) {
  CVELMORDoc doc;
  doc.m_RH = 80;
  doc.m_ageAtStriking = 99;
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
  // (B.3b) φ_RH = (1 + 0.2/0.711379·0.944059)·0.983687 = 1.244774,
  // φ = 1.244774·2.725320·0.383606 = 1.301347 (B.2); E_c,eff = 33000/2.301347.
  EXPECT_NEAR(v.phi_creep, 1.301347, 1e-5);
  EXPECT_NEAR(v.E_c_eff, 14339.4, 0.1);
  EXPECT_GT(v.total.w, 0);
}

TEST(Deflection, CurvatureIsInterpolatedNotTheSecondMoment) {
  struct Case {
    double zeta, I_II, I_I, I;
  } const cases[] = {
      {0, 1e9, 3e9, 3e9},            // uncracked: I_I
      {1, 1e9, 3e9, 1e9},            // fully cracked: I_II
      {0.5, 1e9, 3e9, 1.5e9},        // 1/(0.5/1e9 + 0.5/3e9); the second moments would give 2e9
      {0.75, 2e9, 8e9, 2.461538e9},  // 1/(0.75/2e9 + 0.25/8e9) = 1/4.0625e-10
  };
  for (const Case& c : cases)
    EXPECT_NEAR(InterpolatedStiffness(c.zeta, c.I_II, c.I_I), c.I, c.I * 1e-6) << c.zeta;
}

TEST(Deflection, FlangedSectionValues) {
  // Flange 2000 × 200 on a 300 × 700 web, 6 Ø24 at d = 838, 4 Ø12 at 56.
  CVELMORDoc doc;
  doc.m_bf = 2000;
  doc.m_hf = 200;
  doc.m_bw = 300;
  doc.m_hw = 700;
  const CalcWorkspace ws = FillWorkingValues(doc);
  const DeflectionValues v = ComputeDeflection(ws);
  EXPECT_DOUBLE_EQ(v.A_c, 610000);  // 400000 + 210000
  EXPECT_DOUBLE_EQ(v.P_c, 5800);    // 2·2000 + 2·200 + 2·700
  // (400000·800 + 210000·350) / 610000
  EXPECT_NEAR(v.y_c, 645.0820, 1e-4);
  // The cracked section is the long-term one: α_e,L = E_s/E_c,eff, about 22.3
  // here (h_0 = 210.3 mm, φ = 2.679).
  EXPECT_NEAR(v.alpha_e_L, 200000 / v.E_c_eff, 1e-9);
  EXPECT_NEAR(v.alpha_e_L, 22.2945, 1e-3);
  // Axis within the flange: 2000·x²/2 + α_L·A_s2·(x − 56) = α_L·2714.34·(838 − x).
  // The bending set-up has dropped the top bars (d2 = 56 lies below x_0 = 36.9),
  // so A_s2 = 0: 1000·x² + 60515.1·x − 5.07116e7 = 0.
  const double a = v.alpha_e_L;
  ASSERT_EQ(ws.A_s2, 0);
  EXPECT_LE(v.x_pragu, 200);
  EXPECT_NEAR(v.x_pragu, 196.958, 1e-3);
  EXPECT_NEAR(2000 * v.x_pragu * v.x_pragu / 2 + a * ws.A_s2 * (v.x_pragu - 56),
              a * ws.A_s * (838 - v.x_pragu), 1e-3);
  const double steel =
      a * ws.A_s * std::pow(v.x_pragu - 838, 2) + a * ws.A_s2 * std::pow(v.x_pragu - 56, 2);
  EXPECT_NEAR(v.I_pragu, 2000 * std::pow(v.x_pragu, 3) / 3 + steel, 1);

  // A narrow flange puts the axis in the web: first moments balance on the T.
  doc.m_bf = 400;
  doc.m_hf = 60;
  const CalcWorkspace narrow = FillWorkingValues(doc);
  const DeflectionValues n = ComputeDeflection(narrow);
  const double x = n.x_pragu;
  EXPECT_GT(x, 60);
  EXPECT_NEAR(
      400 * 60 * (x - 30) + 300 * (x - 60) * (x - 60) / 2 + n.alpha_e_L * narrow.A_s2 * (x - 56),
      n.alpha_e_L * narrow.A_s * (narrow.d - x), 1e-2);
}

TEST(Deflection, AnUpwardDeflectionIsHeldToTheSameLimit) {
  // An uplift of 120 kN/m on the 12 m span, −106.5 kN/m in all, M below M_cr:
  // w = −5e12·106.5·12⁴ / (384·9471.26·4.59993e10) = −66.0 mm, upward; the
  // limit holds for the size of the deflection.
  CVELMORDoc doc;
  doc.m_liveLoad = -120;
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
  EXPECT_NEAR(v.total.w, -66.0, 0.05);
  EXPECT_DOUBLE_EQ(v.limit.E_d, -v.total.w);
  EXPECT_FALSE(v.limit.passed);
}
