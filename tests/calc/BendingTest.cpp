#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "support/SectionProjects.h"

namespace {

// Hand values used below: six Ø24 give A_s = 6·π·24²/4 = 2714.34 mm², four
// Ø12 give A_s2 = 452.39 mm²; f_cd = 1.0·30/1.5 = 20 MPa; f_yd = 500/1.15 =
// 434.78 MPa, so a yielding A_s carries F_s = 1180.15 kN.
struct SetupCase {
  const char* name;
  CVELMORDoc doc;
  bool counts;
  double A_s2, y, z_c, M_Rd;
};

CVELMORDoc WithBars(int tensionBars, double topDiameter, double topBars, CVELMORDoc doc = {}) {
  doc.m_tension[1].barCount = tensionBars;
  doc.m_compression[1].diameter = topDiameter;
  doc.m_compression[1].barCount = topBars;
  return doc;
}

}  // namespace

TEST(BendingSetup, PlasticResistanceOfTheSectionFamilies) {
  const SetupCase cases[] = {
      // 6.1, 3.1.7(3): 0.8·x·600·20 + 452.39·700·(x - 56)/x = 1180.15 kN with
      // σ_s2 = 200000·0.0035·(x - 56)/x below f_yd: 9600x² - 863476x - 17733649 = 0,
      // x = 107.18, y = 85.744, z_c = 42.872, σ_s2 = 334.26, F_s2 = 151.22 kN;
      // M_Rd = (795.128·1180.15 - 13.128·151.22)/1000 = 936.38
      {"default", CVELMORDoc{}, true, 452.389, 85.744, 42.872, 936.38},
      // d2 = 40 + 10 + 300 + 6 = 356 lies below the neutral axis, so the four
      // Ø12 are tension steel (6.1(2)). Both yield: 0.8·x·600·20 =
      // (2714.34 + 452.39)·434.78, x = 143.421, y = 114.736 (ε at 356 =
      // 0.0035·212.58/143.42 = 0.00519 > 0.00217); M_Rd = (1180.15·(838 - 57.37)
      // + 196.69·(356 - 57.37))/1000 = 980.00 (leaving them out gave 930.93)
      {"compression bars below the neutral axis",
       [] {
         CVELMORDoc d;
         d.m_compression[1].clearGap = 300;
         return d;
       }(),
       false, 0, 114.736, 57.368, 980.00},
      // A_s·f_yd = 1180 kN < 1200·150·20 = 3600 kN: y = 1180150/(20·1200) = 49.173
      // ≤ h_f; d = 762 - 62 = 700; M_Rd = (700 - 24.586)·1180.15/1000 = 797.09
      {"block in the flange", WithoutCompressionBars(TSection(1200, 150, 300, 612)), false, 0,
       49.173, 24.586, 797.09},
      // 1180 kN > 1200·40·20 = 960 kN: y = 1357170/6900 - 1200·40/300 + 40 = 76.691;
      // z_c = (300·76.691²/2 + 900·40²/2)/(300·76.691 + 900·40) = 27.153;
      // M_Rd = (838 - 27.153)·1180.15/1000 = 956.92
      {"block in the web", WithoutCompressionBars(TSection(1200, 40, 300, 860)), false, 0, 76.691,
       27.153, 956.92},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcWorkspace ws = FillWorkingValues(c.doc);
    EXPECT_DOUBLE_EQ(ws.f_cd, 20.0);
    EXPECT_EQ(ws.compressionSteelCounts, c.counts);
    EXPECT_NEAR(ws.A_s2, c.A_s2, 0.001);
    EXPECT_NEAR(ws.y, c.y, 0.001);
    EXPECT_NEAR(ws.z_c, c.z_c, 0.001);
    EXPECT_NEAR(ws.M_Rd, c.M_Rd, 0.01);
  }
}

TEST(BendingSetup, CompressionSteelBySolvingTheForceEquilibrium) {
  // 6.1(2), 3.1.7(3): the neutral axis x balances 0.8·x·b·f_cd + A_s2·σ_s2 =
  // A_s·σ_s with each σ = 200000·ε bounded by f_yd = 434.78 MPa. Six Ø24 at
  // d = 838 yield (F_s = 1180.15 kN); n Ø24 on top lie at d2 = 62 and stay
  // elastic, so 9600x² + (n·452.39·700 - 1180146)·x - n·452.39·700·62 = 0.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    bool counts;
    double x, sigma_s2, M_Rd;
  };
  const Case cases[] = {
      // A_s2/A_s = 5/6: 9600x² + 403217x - 98168506 = 0, x = 82.280,
      // σ_s2 = 700·20.280/82.280 = 172.53; M_Rd = (805.088·1180.15 + 29.088·390.26)/1000
      {"A_s2/A_s = 0.83", WithBars(6, 24, 5), true, 82.280, 172.53, 938.77},
      // symmetric: 9600x² + 720037x - 117802423 = 0, x = 79.454, σ_s2 = 153.77;
      // M_Rd = (806.218·1180.15 + 30.218·417.39)/1000 = 938.84, finite
      {"symmetric bars", WithBars(6, 24, 6), true, 79.454, 153.77, 938.84},
      // 7/6: x = 77.279, σ_s2 = 138.40; M_Rd = (807.088·1180.15 + 31.088·438.27)/1000
      {"A_s2/A_s = 1.17", WithBars(6, 24, 7), true, 77.279, 138.40, 938.86},
      // Twelve Ø24 and four Ø12 both yield: y = (5428.67 - 452.39)·434.78/(20·600)
      // = 180.300, x = 225.375; M_Rd = (747.85·2360.29 + 34.15·196.69)/1000, as
      // the closed form has always given
      {"both steels yield", WithBars(12, 12, 4), true, 225.375, 434.78, 1771.86},
      // T 1200/40 on a 300 web, fourteen Ø24 and four Ø12 yielding: the web takes
      // 2753.67 - 196.69 - 1200·40·20/1000 = 1596.98 kN, y = 40 + 1596980/(300·20)
      // = 306.163, x = 382.704; z_c = (300·306.163²/2 + 900·40²/2)/(300·306.163 +
      // 900·40) = 115.608; M_Rd = (722.392·2753.67 + 59.608·196.69)/1000
      {"T-section, block in the web", WithBars(14, 12, 4, TSection(1200, 40, 300, 860)), true,
       382.704, 434.78, 2000.95},
      // d2 = 356 lies below the neutral axis: the four Ø12 yield in tension,
      // x = 3166.73·434.78/9600 = 143.421 (see PlasticResistanceOfTheSectionFamilies)
      {"bars below the neutral axis",
       [] {
         CVELMORDoc d;
         d.m_compression[1].clearGap = 300;
         return d;
       }(),
       false, 143.421, 0, 980.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcWorkspace ws = FillWorkingValues(c.doc);
    EXPECT_EQ(ws.compressionSteelCounts, c.counts);
    EXPECT_NEAR(ws.x, c.x, 0.001);
    EXPECT_NEAR(ws.sigma_s2, c.sigma_s2, 0.01);
    EXPECT_NEAR(ws.M_Rd, c.M_Rd, 0.01);
  }
}

TEST(BendingSetup, TheSolvedForcesBalanceOnOddSections) {
  // Whatever the proportions, a counted compression steel comes with a finite
  // x at which concrete + F_s2 = F_s to 1e-9 (0.8·x·b·f_cd on a rectangle).
  struct Case {
    const char* name;
    CVELMORDoc doc;
  };
  CVELMORDoc weakConcrete = WithBars(10, 32, 10);
  weakConcrete.m_fck = 1;
  CVELMORDoc narrow = WithBars(6, 24, 2);
  narrow.m_bw = 50;
  CVELMORDoc heavyTop = WithBars(6, 40, 10);
  const Case cases[] = {
      {"ten Ø32 each side in C1", weakConcrete},
      {"a 50 mm web", narrow},
      {"ten Ø40 on top of six Ø24", heavyTop},
      {"default", CVELMORDoc{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcWorkspace ws = FillWorkingValues(c.doc);
    ASSERT_TRUE(ws.compressionSteelCounts);
    ASSERT_TRUE(std::isfinite(ws.x));
    const double concrete = ws.y * ws.b * ws.f_cd / 1000;
    EXPECT_NEAR(concrete + ws.F_s2, ws.F_s, 1e-9 * ws.F_s);
  }
}

TEST(StressBlock, FactorsFollowTheConcreteClass) {
  // 3.1.7(3) (3.19)-(3.22) and Table 3.1 above C50/60: λ = 0.8 - (f_ck - 50)/400,
  // η = 1 - (f_ck - 50)/200, ε_cu3 = (2.6 + 35·((90 - f_ck)/100)⁴)‰ and
  // f_ctm = 2.12·ln(1 + (f_ck + 8)/10); up to C50/60 0.8, 1.0, 3.5‰ and
  // 0.30·f_ck^(2/3) (with the power 0.66667).
  struct Case {
    double f_ck, lambda, eta, eps_cu, f_ctm;
  };
  const Case cases[] = {
      {30, 0.8, 1.0, 0.0035, 2.8965},          // 0.3·30^0.66667
      {50, 0.8, 1.0, 0.0035, 4.0717},          // 0.3·50^0.66667 (Table 3.1: 4.1)
      {55, 0.7875, 0.975, 0.0031252, 4.2143},  // 2.6 + 35·0.35⁴; 2.12·ln 7.3 (3.1‰, 4.2)
      {70, 0.75, 0.90, 0.002656, 4.6105},      // 2.6 + 35·0.2⁴; 2.12·ln 8.8 (2.7‰, 4.6)
      {90, 0.70, 0.80, 0.0026, 5.0446},        // 2.6 + 0; 2.12·ln 10.8 (2.6‰, 5.0)
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_fck = c.f_ck;
    const CalcWorkspace ws = FillWorkingValues(doc);
    EXPECT_NEAR(ws.lambda, c.lambda, 1e-12) << c.f_ck;
    EXPECT_NEAR(ws.eta, c.eta, 1e-12) << c.f_ck;
    EXPECT_NEAR(ws.eps_cu, c.eps_cu, 1e-7) << c.f_ck;
    EXPECT_NEAR(ws.f_ctm, c.f_ctm, 1e-4) << c.f_ck;
  }
}
