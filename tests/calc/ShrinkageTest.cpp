#include <gtest/gtest.h>

#include "calc/Shrinkage.h"

TEST(Shrinkage, FinalStrainsOfAnnexB) {
  // Class N: ε_cd,0 = 0.85·(220 + 110·4)·e^(−0.12·f_cm/10)·10⁻⁶·β_RH (B.11),
  // β_RH = 1.55·(1 − (RH/100)³) (B.12); ε_cd = k_h·ε_cd,0 (3.9) at t = ∞;
  // ε_ca = 2.5·(f_ck − 10)·10⁻⁶ (3.12); ε_cs = ε_cd + ε_ca (3.8). Strains in 10⁻⁶.
  struct Case {
    double f_ck, h_0, RH;
    double eps_cd0, k_h, eps_cd, eps_ca, eps_cs;
  } const cases[] = {
      // f_cm 38: 561·e^(−0.456)·1.35625 = 482.241; k_h between 300 and 500 mm
      {30, 360, 50, 482.241, 0.735, 354.447, 50, 404.447},
      // f_cm 28: 561·e^(−0.336)·0.7564 = 303.243 (Table 3.2 reads 0.30 ‰)
      {20, 150, 80, 303.243, 0.925, 280.500, 25, 305.500},
      // f_cm 48: 561·e^(−0.576)·1.2152 = 383.228 (Table 3.2 reads 0.38 ‰)
      {40, 100, 60, 383.228, 1.0, 383.228, 75, 458.228},
      // Saturated air dries nothing.
      {50, 600, 100, 0, 0.70, 0, 100, 100},
      // f_cm 78: 561·e^(−0.936)·1.4508 = 319.206; below 100 mm k_h stays 1.0
      {70, 50, 40, 319.206, 1.0, 319.206, 150, 469.206},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "C" << c.f_ck << " h_0 " << c.h_0 << " RH " << c.RH);
    const ShrinkageValues s = ComputeShrinkage(c.f_ck, c.h_0, c.RH);
    EXPECT_NEAR(s.eps_cd0 * 1e6, c.eps_cd0, 1e-3);
    EXPECT_NEAR(s.k_h, c.k_h, 1e-12);
    EXPECT_NEAR(s.eps_cd * 1e6, c.eps_cd, 1e-3);
    EXPECT_NEAR(s.eps_ca * 1e6, c.eps_ca, 1e-9);
    EXPECT_NEAR(s.eps_cs * 1e6, c.eps_cs, 1e-3);
  }
}

TEST(Shrinkage, NotionalSizeFactorOfTable33) {
  struct Case {
    double h_0, k_h;
  } const cases[] = {{50, 1.0},   {100, 1.0},   {150, 0.925}, {200, 0.85},
                     {250, 0.80}, {400, 0.725}, {500, 0.70},  {2000, 0.70}};
  for (const Case& c : cases) EXPECT_NEAR(NotionalSizeFactor(c.h_0), c.k_h, 1e-12) << c.h_0;
}
