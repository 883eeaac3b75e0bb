// Deflections that turn on the long-term sections: a beam loaded just above
// its cracking moment, and a slender beam whose shrinkage curvature takes it
// past span/250.
#include <gtest/gtest.h>

#include "calc/Deflection.h"
#include "calc/Calculate.h"

TEST(LongTermDeflection, ABeamJustAboveItsCrackingMoment) {
  // Default 600 × 900 beam, 12 m, imposed 0.75 kN/m: M = 243 + 0.75·18 = 256.5 kNm.
  // With the bars at (α_e − 1)·A the section cracks at 254.491 kNm, below M:
  // ζ = 1 − 0.5·(254.491/256.5)² = 0.507802 (7.19); 1/I = 0.507802/2.25214e10 +
  // 0.492198/4.55698e10 gives I = 2.99864e10 (7.18);
  // w = 5e12·14.25·12⁴/(384·9471.26·2.99864e10) = 13.547 mm.
  // (Counted α_e·A the bars made M_cr 258.419 > M, uncracked, 8.8 mm.)
  CVELMORDoc doc;
  doc.m_liveLoad = 0.75;
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
  EXPECT_NEAR(v.M_cr, 254.491, 1e-3);
  EXPECT_TRUE(v.total.cracked);
  EXPECT_NEAR(v.total.zeta, 0.507802, 1e-6);
  EXPECT_NEAR(v.total.w, 13.547, 1e-3);
}

TEST(LongTermDeflection, ShrinkageTakesASlenderBeamPastTheLimit) {
  // Default beam on 15 m: M = 13.5·15²/8 + 5·15²/8 = 520.3125 kNm,
  // ζ = 1 − 0.5·(254.491/520.3125)² = 0.880385, I = 2.39717e10,
  // w = 5e12·18.5·15⁴/(384·9471.26·2.39717e10) = 53.712 mm ≤ 60 on its own.
  // Shrinkage (7.21): ε_cs = 404.447e-6, 1/r_I = 1.46672e-7, 1/r_II = 5.04103e-7;
  // (7.18) 0.880385·5.04103e-7 + 0.119615·1.46672e-7 = 4.61349e-7;
  // L²/8·1/r = 15000²/8·4.61349e-7 = 12.975 mm; 66.687 > 15000/250 = 60.
  CVELMORDoc doc;
  doc.m_span = 15;
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
  EXPECT_NEAR(v.total.w, 53.712, 1e-3);
  EXPECT_NEAR(v.zeta_cs, 0.880385, 1e-6);
  EXPECT_NEAR(v.curvature_cs, 4.61349e-7, 1e-12);
  EXPECT_NEAR(v.w_cs, 12.975, 1e-3);
  EXPECT_NEAR(v.w, 66.687, 1e-3);
  EXPECT_DOUBLE_EQ(v.w_lim, 60);
  EXPECT_DOUBLE_EQ(v.limit.E_d, v.w);
  EXPECT_FALSE(v.limit.passed);
}
