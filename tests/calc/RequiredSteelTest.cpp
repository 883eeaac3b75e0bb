#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/RequiredSteel.h"

namespace {

CVELMORDoc Project(double M_Ed, double compressionGap = 0) {
  CVELMORDoc doc;
  doc.m_MEd = M_Ed;
  doc.m_compression[1].clearGap = compressionGap;
  return doc;
}

// The T-section of the web-case examples: b_f 1200, h_f 150, b_w 300 and
// h = 762, so d = 762 - 62 = 700 and d' = 56 with the default bars.
CVELMORDoc TSection(double M_Ed, double compressionGap = 0) {
  CVELMORDoc doc = Project(M_Ed, compressionGap);
  doc.m_bf = 1200;
  doc.m_hf = 150;
  doc.m_bw = 300;
  doc.m_hw = 612;
  return doc;
}

RequiredSteelResult Compute(const CVELMORDoc& doc) {
  return ComputeRequiredSteel(FillWorkingValues(doc));
}

// Shared hand values: f_cd = 20 MPa, f_yd = 434.78 MPa;
// K_bal = (1/1.5)·0.8·0.45·(1 - 0.18) = 0.1968;
// d_piir = (1 - 500/(1.15·200000·0.0035))·0.45 = 0.1705.
// Rectangle 600 × 900, d = 838: M_bal = 0.1968·30·600·838²/10⁶ = 2487.63 kNm,
// concrete share M_bal·10⁶·1.15/(500·838·0.82) = 8326.4 mm².
// T-section, d = 700: M_f = 20·1200·150·(700 - 75)/10⁶ = 2250 kNm;
// M_bal = (0.1968·30·300·700² + 20·150·900·625)/10⁶ = 2555.39 kNm;
// balanced zone (0.8·0.45·700·300 + 150·900)·20·1.15/500 = 9687.6 mm².
struct Case {
  const char* name;
  CVELMORDoc doc;
  RequiredSteelCase which;
  double A_s2_req, A_s_req;
  bool checkCompression;  // A_s2_req is printed in this branch
};

}  // namespace

TEST(RequiredSteel, CasesAndAreasAgreeWithHandCalculation) {
  using enum RequiredSteelCase;
  const Case cases[] = {
      // K = 500·10⁶/(30·600·838²) = 0.0396 < K_bal; z = (0.5 + √(0.25 -
      // 0.0396·0.75))·838 = 812.35; A_s = 1.15·500·10⁶/(500·812.35)
      {"default", Project(500), Rectangular, 0, 1415.6, false},
      // K = 0.237 > K_bal, d'/d = 0.067 ≤ d_piir: A'_s = 512.37·10⁶·1.15/(782·500)
      // = 1507.0; A_s = 8326.4 + 1507.0
      {"compression steel yields", Project(3000), Rectangular, 1507.0, 9833.3, true},
      // d' = 356: x_bal = trunc(377.1) = 377, σ_sc = 200000·21·0.0035/377 = 38.99;
      // A'_s = 512.37·10⁶/(482·38.992) = 27262.3; A_s = 8326.4 + 27262.3·1.15·38.992/500
      {"compression steel does not yield", Project(3000, 300), Rectangular, 27262.3, 10771.3, true},
      // M_Ed = M_f: flange case; K = 2250·10⁶/(30·1200·700²) = 0.1276, z = 625.0,
      // A_s = 1.15·2250·10⁶/(500·625)
      {"T, M_Ed = M_f", TSection(2250), Flange, 0, 8280.0, false},
      // web case, M_Ed < M_bal: s_bal = 252; A_s = 1.15·(2400·10⁶ +
      // 20·252·300·(126 - 75))/(500·625)
      {"T, web, no compression steel", TSection(2400), Web, 0, 9115.8, false},
      // A'_s = 444.61·10⁶·1.15/(644·500) = 1587.9; A_s = 9687.6 + 1587.9
      {"T, web, compression steel yields", TSection(3000), Web, 1587.9, 11275.5, true},
      // d' = 356 > x_bal = trunc(315): σ_sc = 200000·(315 - 356)·0.0035/315 = -91.11;
      // A'_s = 444.61·10⁶/(344·(-91.11)) = -14185.7; force equilibrium:
      // A_s = 9687.6 + (-14185.7)·1.15·(-91.11)/500 = 12660.3
      {"T, web, compression steel does not yield", TSection(3000, 300), Web, -14185.7, 12660.3,
       true},
      // M_Ed < 0: the top bars in tension at d = 900 - 56 = 844, |M_Ed| = 500;
      // K = 500·10⁶/(30·600·844²) = 0.0390, z = (0.5 + √(0.25 - 0.0292))·844 =
      // 818.55; A_s = 1.15·500·10⁶/(500·818.55)
      {"negative moment", Project(-500), Rectangular, 0, 1404.9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RequiredSteelResult r = Compute(c.doc);
    EXPECT_EQ(r.which, c.which);
    EXPECT_NEAR(r.K_bal, 0.1968, 1e-4);
    if (c.checkCompression) {
      EXPECT_NEAR(r.A_s2_req, c.A_s2_req, 0.2);
    }
    EXPECT_NEAR(r.A_s_req, c.A_s_req, 0.15);
  }
  EXPECT_NEAR(Compute(Project(-500)).z, 818.55, 0.01);
  EXPECT_EQ(Compute(Project(3000, 300)).sigma_sc, 200000 * (377 - 356.0) * 0.0035 / 377);
}
