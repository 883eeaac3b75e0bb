#include <gtest/gtest.h>

#include <vector>

#include "calc/Bending.h"
#include "calc/Calculate.h"

namespace {

// Six Ø28 at the bottom and four Ø28 with 300 mm clear above them on a
// 300 × 1000 web, the default four Ø12 on top.
CVELMORDoc TwoSpreadLayers() {
  CVELMORDoc doc;
  doc.m_bw = 300;
  doc.m_hw = 1000;
  doc.m_tension[1] = {28, 6, 0};
  doc.m_tension[2] = {28, 4, 300};
  return doc;
}

// C20/25 with two layers of nine Ø32, 32 mm apart, and no top bars.
CVELMORDoc TwoHeavyLayers() {
  CVELMORDoc doc;
  doc.m_fck = 20;
  doc.m_MEd = 1500;
  doc.m_compression[1].barCount = 0;
  doc.m_tension[1] = {32, 9, 0};
  doc.m_tension[2] = {32, 9, 32};
  return doc;
}

BendingResult Bending(const CVELMORDoc& doc) { return ComputeBending(FillWorkingValues(doc)); }

}  // namespace

TEST(StrainCompatibility, EveryLayerAtTheStrainOfItsDepth) {
  // 6.1(2), 3.1.7(3), 3.2.7(2) b: σ = 200000·ε bounded by f_yd = 434.78 MPa,
  // ε = 0.0035·(x - y)/x; each layer's force σ·A, compression positive.
  struct LayerValue {
    double strain, stress;
  };
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double x, M_Rd;
    bool layered;
    std::vector<LayerValue> layers;  // tension rows, then compression rows
  };
  const Case cases[] = {
      // Layers at 1000 - 64 = 936 (3694.51 mm², yields) and 936 - 28 - 300 = 608
      // (2463.01 mm², elastic: σ = 700·(608 - x)/x); Ø12 at 56 yield (ε 0.00305):
      // 4800x² + (196691 - 1606310 + 1724106)·x - 1724106·608 = 0, x = 435.706;
      // upper layer ε = 0.0035·172.29/435.71 = 0.001384, σ = 276.80 MPa (f_yd
      // lumped at d = 804.8 would overstate it); M_Rd = (1606.31·(936 - 174.28)
      // + 681.77·(608 - 174.28) + 196.69·(174.28 - 56))/1000 = 1542.52 kNm
      {"lower layer yields, upper one elastic",
       TwoSpreadLayers(),
       435.706,
       1542.52,
       true,
       {{-0.0040188, -434.783}, {-0.0013840, -276.805}, {0.0030502, 434.783}}},
      // d = 900 - 50 - 16 = 834 and 834 - 32 - 32 = 770, f_cd = 13.333 MPa, both
      // elastic: 6400x² + 2·7238.23·700·x - 7238.23·700·(834 + 770) = 0,
      // x = 585.496, σ = 297.10 and 220.59 MPa (6.1(2): neither yields);
      // M_Rd = (2150.48·(834 - 234.20) + 1596.69·(770 - 234.20))/1000 = 2145.37,
      // positive where the yielding block gave -764
      {"two heavy layers that do not yield",
       TwoHeavyLayers(),
       585.496,
       2145.37,
       true,
       {{-0.0014855, -297.104}, {-0.0011029, -220.588}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BendingResult r = Bending(c.doc);
    EXPECT_NEAR(r.state.x, c.x, 0.001);
    EXPECT_NEAR(r.state.M_Rd, c.M_Rd, 0.01);
    EXPECT_EQ(r.state.layered, c.layered);
    ASSERT_EQ(r.state.strain.layers.size(), c.layers.size());
    for (size_t i = 0; i < c.layers.size(); ++i) {
      EXPECT_NEAR(r.state.strain.layers[i].strain, c.layers[i].strain, 1e-7) << i;
      EXPECT_NEAR(r.state.strain.layers[i].stress, c.layers[i].stress, 0.001) << i;
    }
  }
  // The C20/25 section carries 2145 kNm ≥ 1500.
  EXPECT_TRUE(Bending(TwoHeavyLayers()).resistance.passed);
}

TEST(StrainCompatibility, OneStressPerTableIsNotLayered) {
  // The default section: one yielding tension layer, one elastic top layer.
  EXPECT_FALSE(Bending(CVELMORDoc{}).state.layered);
  // Two tension layers that both yield carry one stress: 6 + 4 Ø24 with
  // 30 mm between them, 9600x² + (316673 - 1966910)·x - 316673·56 = 0 gives
  // x = 182.05, and the upper layer at 838 - 54 = 784 strains 0.0116 > 0.00217.
  CVELMORDoc doc;
  doc.m_tension[2] = {24, 4, 30};
  const BendingResult r = Bending(doc);
  EXPECT_FALSE(r.state.layered);
  EXPECT_DOUBLE_EQ(r.state.strain.layers[0].stress, r.state.strain.layers[1].stress);
}

TEST(AxialForce, TheResistanceAtTheAxialForceOfTheSection) {
  // 6.1: N_cp is N_Ed (compression positive) in the equilibrium, M_Rd about
  // the gross centroid at h/2 = 450. The default section at N_Ed = -500 kN:
  // 9600x + 452.39·700·(x - 56)/x - 1180146 = -500000, so 9600x² - 363474x -
  // 17733662 = 0, x = 65.895; σ_s2 = 700·9.895/65.895 = 105.12 MPa (47.55 kN),
  // concrete 632.59 kN at 26.36; M_Rd = (632.59·(450 - 26.36) + 47.55·(450 -
  // 56) + 1180.15·(838 - 450))/1000 = 744.63 < 850: it fails, where the
  // resistance without the axial force (936.38) passed.
  struct Case {
    const char* name;
    double N_cp, M_Ed;
    bool equilibrium;
    double M_Rd;
    const char* axialName;
    double axialE_d, axialR_d;
    bool bendingPasses, axialPasses;
  };
  // Limits (6.1(5), Figure 6.1): pure tension, every bar at f_yd:
  // -(2714.34 + 452.39)·434.78 = -1376.84 kN; uniform ε_c2 = 0.002, the bars
  // at 400 MPa: 600·900·20 + 3166.73·400 = 12066.69 kN.
  const Case cases[] = {
      {"N_Ed = -500 kN", -500, 850, true, 744.63, "N_Rd,t", 500, 1376.84, false, true},
      {"tension beyond the steel", -1400, 100, false, 0, "N_Rd,t", 1400, 1376.84, false, false},
      {"compression above the squash load", 12100, 100, false, 0, "N_Rd,c", 12100, 12066.69, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc;
    doc.m_Ncp = c.N_cp;
    doc.m_MEd = c.M_Ed;
    const BendingResult r = Bending(doc);
    EXPECT_TRUE(r.axial);
    EXPECT_NEAR(r.centroid, 450, 1e-9);
    EXPECT_EQ(r.state.equilibrium, c.equilibrium);
    EXPECT_NEAR(r.state.M_Rd, c.M_Rd, 0.01);
    EXPECT_EQ(r.resistance.passed, c.bendingPasses);
    EXPECT_EQ(r.axialForce.name, c.axialName);
    EXPECT_NEAR(r.axialForce.E_d, c.axialE_d, 0.01);
    EXPECT_NEAR(r.axialForce.R_d, c.axialR_d, 0.01);
    EXPECT_EQ(r.axialForce.passed, c.axialPasses);
  }
  // The whole section compressed (6.1(5), Figure 6.1): N_Ed = 11500 kN. With
  // x ≥ h/0.8 the block covers all 600·900·20 = 10800 kN; the plane turns about
  // ε_c2 = 0.002 at 3/7·900 = 385.71. The Ø12 at 56 yield (x below 4175) and
  // carry 196.69 kN, so the Ø24 at 838 carry 503.31 kN: σ = 185.43 MPa, ε =
  // 0.00092713 = 0.002·(x - 838)/(x - 385.71), x = 1228.9. About the centroid
  // the block has no lever: M = (196.69·394 - 503.31·388)/1000 = -117.79 kNm,
  // so no sagging moment is carried. Upside down, depths from the bottom:
  // x' = 1068.78, ε = 0.002·(x' - y)/683.07 gives the Ø24 at 62 0.00295
  // (yield, 1180.15 kN) and the Ø12 at 844 0.000658 (131.63 MPa, 59.55 kN);
  // the block 0.8·x' = 855.03 deep carries 10260.31 kN: together 11500 kN.
  // M = (10260.31·(450 - 427.51) + 1180.15·388 - 59.55·394)/1000 = 665.16 kNm
  // of hogging. Between -665.16 and -117.79 a hogging M_Ed must also reach 117.79.
  struct Squeezed {
    double M_Ed, M_Rd;
    bool leastMoment, passes;
  } const squeezed[] = {
      {100, -117.79, false, false},
      {-50, 665.16, true, false},   // 50 < 117.79
      {-300, 665.16, true, true},   // 117.79 ≤ 300 ≤ 665.16
      {-700, 665.16, true, false},  // beyond the curve
  };
  for (const Squeezed& c : squeezed) {
    SCOPED_TRACE(c.M_Ed);
    CVELMORDoc doc;
    doc.m_Ncp = 11500;
    doc.m_MEd = c.M_Ed;
    const BendingResult r = Bending(doc);
    EXPECT_TRUE(r.state.equilibrium);
    EXPECT_TRUE(r.axialForce.passed);
    EXPECT_NEAR(r.state.M_Rd, c.M_Rd, 0.01);
    EXPECT_EQ(r.leastMoment, c.leastMoment);
    if (c.leastMoment) {
      EXPECT_NEAR(r.M_Rd_min, 117.79, 0.01);
      EXPECT_EQ(r.minimumMoment.name, "M_Rd,min");
    }
    EXPECT_EQ(r.resistance.passed && (!r.leastMoment || r.minimumMoment.passed), c.passes);
  }
  EXPECT_NEAR(Bending([] {
                CVELMORDoc d;
                d.m_Ncp = 11500;
                return d;
              }())
                  .state.x,
              1228.9, 0.1);
  // Without axial force there is no such check, and M_Rd is the couple.
  const BendingResult none = Bending(CVELMORDoc{});
  EXPECT_FALSE(none.axial);
  EXPECT_NEAR(none.state.M_Rd, 936.38, 0.01);
}

TEST(StrainCompatibility, PivotOfTheCompressedSectionFollowsTheClass) {
  // Table 3.1: ε_c2 = 2.0‰ up to C50/60, 2.0 + 0.085·(f_ck - 50)^0.53 ‰ above
  // (2.2, 2.4, 2.6‰ in the table); the plane turns about it at (1 -
  // ε_c2/ε_cu2)·h, 3/7·h up to C50/60. With x = 2h the face strain is
  // ε_c2·2h/(2h - 3h/7) = 1.2727·ε_c2.
  struct Case {
    double f_ck, eps_c2;
  } const cases[] = {{30, 0.002}, {50, 0.002}, {55, 0.0021995}, {70, 0.0024159}, {90, 0.0026005}};
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_fck = c.f_ck;
    const CalcWorkspace ws = FillWorkingValues(doc);
    const SectionMaterials m = MaterialsOf(ws);
    EXPECT_NEAR(m.eps_c2, c.eps_c2, 1e-7) << c.f_ck;
    // the pivot keeps ε_c2 wherever x lies beyond h
    const double pivot = (1 - m.eps_c2 / m.eps_cu) * 900;
    EXPECT_NEAR(StrainAt(m, 900, 1500, pivot), m.eps_c2, 1e-15) << c.f_ck;
    EXPECT_NEAR(StrainAt(m, 900, 4000, pivot), m.eps_c2, 1e-15) << c.f_ck;
  }
  const SectionMaterials m = MaterialsOf(FillWorkingValues(CVELMORDoc{}));
  EXPECT_NEAR(StrainAt(m, 900, 1800, 0), 0.002 * 1800 / (1800 - 900 * 3.0 / 7), 1e-15);
  // continuous at x = h: ε_cu at the face from either side
  EXPECT_NEAR(StrainAt(m, 900, 900, 0), 0.0035, 1e-15);
  EXPECT_NEAR(StrainAt(m, 900, 900 * (1 + 1e-12), 0), 0.0035, 1e-12);
}
