#include <gtest/gtest.h>

#include "calc/CrackWidth.h"
#include "calc/MinimumCrackSteel.h"
#include "calc/Calculate.h"

namespace {

CrackBlockValues Crack(const CVELMORDoc& doc, double N_Et = 0) {
  CalcWorkspace ws = FillWorkingValues(doc);
  ws.N_Et = N_Et;
  return ComputeCrackBlock(ws);
}

CVELMORDoc Rectangle(double b, double h, ReinforcementLayer bottom, double M_Et) {
  CVELMORDoc doc;
  doc.m_bw = b;
  doc.m_hw = h;
  doc.m_tension[1] = bottom;
  doc.m_MEt = M_Et;
  return doc;
}

}  // namespace

TEST(MinimumCrackSteel, SelfEquilibratingFactor) {
  // 7.3.2(2): k = 1.0 up to 300 mm, 0.65 from 800 mm, straight between.
  struct Case {
    double size, k;
  } const cases[] = {{200, 1.0}, {300, 1.0}, {550, 0.825}, {700, 0.72}, {800, 0.65}, {1200, 0.65}};
  for (const Case& c : cases) EXPECT_NEAR(SelfEquilibratingFactor(c.size), c.k, 1e-12) << c.size;
}

TEST(MinimumCrackSteel, SectionsInBending) {
  // (7.1) A_s,min = k_c·k·f_ct,eff·A_ct/σ_s with f_ct,eff = f_ctm = 2.8965 (C30/37),
  // σ_s = f_yk = 500, k_c = 0.4 (7.2) with no axial force, A_ct the concrete
  // below the centroid just before cracking.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double A_ct, k, A_s_min, A_s;
    bool passes;
  };
  // Flange 1200 × 150 on a 300 × 550 web under a hogging moment: the centroid
  // lies (180000·75 + 165000·425)/345000 = 242.391 below the top, so the
  // whole flange and 92.391 mm of web are in tension. Flange (7.3): its force
  // 1200·150·f_ct·(1 − 150/(2·242.391)) gives k_c = 0.9·0.690583 = 0.621525,
  // k = 0.65 (1200 mm wide); web: k_c = 0.4, k = 0.72 (h = 700):
  // (0.4·0.72·27717.4 + 0.621525·0.65·180000)·2.8965/500 = 467.501 > 4 Ø12 = 452.39.
  CVELMORDoc hoggingT;
  hoggingT.m_bf = 1200;
  hoggingT.m_hf = 150;
  hoggingT.m_bw = 300;
  hoggingT.m_hw = 550;
  hoggingT.m_MEt = -200;
  const Case cases[] = {
      // A 250 mm slab strip 1000 wide, 5 Ø8 (251.33 mm²):
      // 0.4·1.0·2.8965·(1000·125)/500 = 289.650: the minimum governs.
      {"slab strip, 5 Ø8", Rectangle(1000, 250, {8, 5, 0}, 20), 125000, 1.0, 289.650, 251.327,
       false},
      {"slab strip, 5 Ø10", Rectangle(1000, 250, {10, 5, 0}, 20), 125000, 1.0, 289.650, 392.699,
       true},
      // 300 × 550: k = 1 − 0.35·250/500 = 0.825; 0.4·0.825·2.8965·82500/500
      {"300 × 550", Rectangle(300, 550, {20, 3, 0}, 100), 82500, 0.825, 157.714, 942.478, true},
      // Default 600 × 900: 0.4·0.65·2.8965·270000/500
      {"default beam", CVELMORDoc{}, 270000, 0.65, 406.669, 2714.336, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MinimumCrackSteel m = Crack(c.doc).minimumSteel;
    EXPECT_FALSE(m.pureTension);
    EXPECT_NEAR(m.A_ct_web, c.A_ct, 1e-6);
    EXPECT_DOUBLE_EQ(m.A_ct_flange, 0);
    EXPECT_DOUBLE_EQ(m.k_c_web, 0.4);
    EXPECT_NEAR(m.k_web, c.k, 1e-12);
    EXPECT_NEAR(m.A_s_min, c.A_s_min, 1e-3);
    EXPECT_NEAR(m.A_s, c.A_s, 1e-3);
    EXPECT_EQ(m.check.block, "cracks");
    EXPECT_EQ(m.check.clause, "7.3.2(2)");
    EXPECT_DOUBLE_EQ(m.check.E_d, m.A_s_min);
    EXPECT_DOUBLE_EQ(m.check.R_d, m.A_s);
    EXPECT_EQ(m.check.passed, c.passes);
  }

  const MinimumCrackSteel t = Crack(hoggingT).minimumSteel;
  EXPECT_NEAR(t.y_t, 242.391, 1e-3);
  EXPECT_NEAR(t.A_ct_flange, 180000, 1e-6);
  EXPECT_NEAR(t.A_ct_web, 27717.391, 1e-3);
  EXPECT_NEAR(t.k_c_flange, 0.621525, 1e-6);
  EXPECT_DOUBLE_EQ(t.k_flange, 0.65);
  EXPECT_NEAR(t.k_web, 0.72, 1e-12);
  EXPECT_NEAR(t.A_s_min, 467.501, 1e-3);
  EXPECT_NEAR(t.A_s, 452.389, 1e-3);
  EXPECT_FALSE(t.check.passed);
}

TEST(MinimumCrackSteel, AxialForceChangesTheStressDistribution) {
  // Default beam, σ_c = N/540000. (7.2): k_c = 0.4·[1 − σ_c/(k1·(h/h*)·f_ct,eff)],
  // h* = h = 900: compression k1 = 1.5, tension k1 = 2h*/(3h) = 2/3.
  struct Case {
    double N, M_Et;
    double k_c, A_s_min;
  } const cases[] = {
      // σ_c = 1.851852: 0.4·(1 − 1.851852/(1.5·2.8965)) = 0.229509
      {1000, 400, 0.229509, 233.335},
      // σ_c = −0.925926: 0.4·(1 + 0.925926/(0.666667·2.8965)) = 0.591802
      {-500, 400, 0.591802, 601.669},
      // σ_c = −3.703704 is beyond −f_ct,eff: k_c reaches its bound 1.0, while
      // M_Et = 1000 kNm keeps the top face compressed
      {-2000, 1000, 1.0, 1016.672},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    CVELMORDoc doc;
    doc.m_MEt = c.M_Et;
    const MinimumCrackSteel m = Crack(doc, c.N).minimumSteel;
    EXPECT_FALSE(m.pureTension);
    EXPECT_NEAR(m.k_c_web, c.k_c, 1e-6);
    EXPECT_NEAR(m.A_s_min, c.A_s_min, 1e-3);  // k_c·0.65·2.8965·270000/500
  }

  // Wholly in tension (6 Ø24 top and bottom, N = −1000 kN, M_Et = 50 kNm):
  // k_c = 1, A_ct the whole 540000 mm², against every bar:
  // 1·0.65·2.8965·540000/500 = 2033.344 ≤ 2·2714.34.
  CVELMORDoc symmetric = Rectangle(600, 900, {24, 6, 0}, 50);
  symmetric.m_compression[1] = {24, 6, 0};
  const MinimumCrackSteel t = Crack(symmetric, -1000).minimumSteel;
  EXPECT_TRUE(t.pureTension);
  EXPECT_DOUBLE_EQ(t.k_c_web, 1.0);
  EXPECT_DOUBLE_EQ(t.A_ct_web, 540000);
  EXPECT_NEAR(t.A_s_min, 2033.344, 1e-3);
  EXPECT_NEAR(t.A_s, 5428.672, 1e-3);
  EXPECT_TRUE(t.check.passed);
}
