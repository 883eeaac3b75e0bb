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

  // Cracking, short term: α_e = 200000/33000 = 6.0606; the bars displace
  // concrete and count (α_e − 1)·A = 5.0606·A.
  EXPECT_NEAR(v.A_red, 556025.55, 0.01);  // 540000 + 5.0606·(2714.34 + 452.39)
  // (540000·450 + 5.0606·2714.34·62 + 5.0606·452.39·844) / 556025.55
  EXPECT_NEAR(v.y_0_red, 442.037, 1e-3);
  EXPECT_NEAR(v.x_surve, 457.963, 1e-3);
  // 3.645e10 + 540000·7.963² + 5.0606·2714.34·380.037² + 5.0606·452.39·401.963²
  EXPECT_NEAR(v.I_red, 3.88380348e10, 1e3);
  EXPECT_NEAR(v.W_red, 8.786150e7, 10);  // I_red / 442.037
  EXPECT_NEAR(v.M_cr, 254.491, 1e-3);    // 2.8965·8.78615e7 / 1e6

  // Long term: α_e,L = 200000/9471.26 = 21.1165, the uncracked bars at 20.1165·A.
  EXPECT_NEAR(v.alpha_e_L, 21.1165, 1e-4);
  EXPECT_NEAR(v.A_red_L, 603703.5, 0.1);  // 540000 + 20.1165·3166.73
  // (540000·450 + 20.1165·2714.34·62 + 20.1165·452.39·844) / 603703.5
  EXPECT_NEAR(v.y_0_red_L, 420.846, 1e-3);
  // 3.645e10 + 540000·29.154² + 20.1165·2714.34·358.846² + 20.1165·452.39·423.154²
  EXPECT_NEAR(v.I_red_L, 4.55697543e10, 1e4);
  // Fully cracked, the top bars in the compressed concrete at (α_e,L − 1)·A_s2:
  // 300·x² + 20.1165·452.39·(x − 56) = 21.1165·2714.34·(838 − x)
  EXPECT_NEAR(v.x_pragu, 306.507, 1e-3);
  // 600·x³/3 + 21.1165·2714.34·(838 − x)² + 20.1165·452.39·(x − 56)²
  EXPECT_NEAR(v.I_pragu, 2.25214144e10, 1e4);

  EXPECT_DOUBLE_EQ(v.p_k_oma, 13.5);  // 540000·25 / 1e6
  EXPECT_DOUBLE_EQ(v.M_k_oma, 243);   // 13.5·12²/8
  EXPECT_DOUBLE_EQ(v.M_k_kasu, 90);   // 5·12²/8

  // Self weight: 254.5 > 243, uncracked.
  EXPECT_TRUE(v.selfWeight.uncracked);
  EXPECT_FALSE(v.selfWeight.cracked);
  EXPECT_DOUBLE_EQ(v.selfWeight.I_eff, v.I_red_L);
  // 5e12·13.5·12⁴ / (384·9471.26·4.55698e10)
  EXPECT_NEAR(v.selfWeight.w, 8.4453, 1e-4);

  // Self weight and imposed load: 333 > 254.5, cracked.
  EXPECT_TRUE(v.total.cracked);
  EXPECT_NEAR(v.total.zeta, 0.707971, 1e-6);  // (7.19) 1 − 0.5·(254.491/333)²
  // (7.18) in curvature: 1/I = 0.707971/2.25214e10 + 0.292029/4.55698e10
  EXPECT_NEAR(v.total.I_eff, 2.64243714e10, 1e4);
  // 5e12·18.5·12⁴ / (384·9471.26·2.64244e10)
  EXPECT_NEAR(v.total.w, 19.9583, 1e-4);

  // Shrinkage, h_0 = 360, RH 50, f_cm 38, class N:
  // (B.12) β_RH = 1.55·(1 − 0.5³) = 1.35625; (B.11) ε_cd,0 = 0.85·660·e^(−0.456)·1.35625e-6
  EXPECT_NEAR(v.shrinkage.eps_cd0, 482.241e-6, 1e-9);
  EXPECT_NEAR(v.shrinkage.k_h, 0.735, 1e-12);         // Table 3.3 between 300 and 500 mm
  EXPECT_NEAR(v.shrinkage.eps_cd, 354.447e-6, 1e-9);  // (3.9) 0.735·482.241e-6
  EXPECT_NEAR(v.shrinkage.eps_ca, 50e-6, 1e-12);      // (3.12) 2.5·(30 − 10)·1e-6
  EXPECT_NEAR(v.shrinkage.eps_cs, 404.447e-6, 1e-9);  // (3.8)
  // S about the long-term centroid 479.154 from the top and about x = 306.507:
  // 2714.34·358.846 − 452.39·423.154 and 2714.34·531.493 − 452.39·250.507
  EXPECT_NEAR(v.S_I, 782598, 1);
  EXPECT_NEAR(v.S_II, 1329323, 1);
  // (7.21) ε_cs·α_e,L·S/I: 404.447e-6·21.1165·782598/4.55698e10 and ·1329323/2.25214e10
  EXPECT_NEAR(v.curvature_cs_I, 1.46672e-7, 1e-12);
  EXPECT_NEAR(v.curvature_cs_II, 5.04103e-7, 1e-12);
  // (7.18) with the whole load's ζ = 0.707971; w_cs = 3.99722e-7·12000²/8
  EXPECT_NEAR(v.curvature_cs, 3.99722e-7, 1e-12);
  EXPECT_NEAR(v.w_cs, 7.1950, 1e-4);
  EXPECT_NEAR(v.w, 27.1533, 1e-4);  // 19.9583 + 7.1950

  // 7.4.1(4): 12000/250 = 48 mm.
  EXPECT_DOUBLE_EQ(v.w_lim, 48);
  EXPECT_EQ(v.limit.block, "deflection");
  EXPECT_EQ(v.limit.name, "w");
  EXPECT_EQ(v.limit.clause, "7.4.1(4)");
  EXPECT_EQ(v.limit.unit, "mm");
  EXPECT_DOUBLE_EQ(v.limit.E_d, v.w);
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
  // Axis within the flange, the top bars in it at (α_L − 1)·A_s2 whatever the
  // bending set-up makes of them:
  // 1000·x² + 21.2945·452.39·(x − 56) = 22.2945·2714.34·(838 − x)  →  x = 194.013
  const double topBars = ws.A_s2_bars;
  EXPECT_NEAR(topBars, 452.389, 1e-3);
  EXPECT_NEAR(v.x_pragu, 194.013, 1e-3);
  // 2000·x³/3 + 21.2945·452.39·138.013² + 22.2945·2714.34·643.987²
  EXPECT_NEAR(v.I_pragu, 3.01487516e10, 1e4);

  // A narrow flange puts the axis in the web: first moments balance on the T.
  doc.m_bf = 400;
  doc.m_hf = 60;
  const CalcWorkspace narrow = FillWorkingValues(doc);
  const DeflectionValues n = ComputeDeflection(narrow);
  const double x = n.x_pragu;
  EXPECT_GT(x, 60);
  EXPECT_NEAR(
      400 * 60 * (x - 30) + 300 * (x - 60) * (x - 60) / 2 + (n.alpha_e_L - 1) * topBars * (x - 56),
      n.alpha_e_L * narrow.A_s * (narrow.d - x), 1e-2);
}

TEST(Deflection, AnUpwardDeflectionIsHeldToTheSameLimit) {
  // An uplift of 120 kN/m on the 12 m span, −106.5 kN/m in all, M below M_cr:
  // w = −5e12·106.5·12⁴ / (384·9471.26·4.55698e10) = −66.62 mm, upward; the
  // uncracked shrinkage curvature 1.46672e-7 bends it back by 2.64 mm. The
  // limit holds for the size of the deflection.
  CVELMORDoc doc;
  doc.m_liveLoad = -120;
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
  EXPECT_NEAR(v.total.w, -66.62, 0.005);
  EXPECT_NEAR(v.w_cs, 2.640, 0.0005);
  EXPECT_NEAR(v.w, -63.98, 0.005);
  EXPECT_DOUBLE_EQ(v.limit.E_d, -v.w);
  EXPECT_FALSE(v.limit.passed);
}
