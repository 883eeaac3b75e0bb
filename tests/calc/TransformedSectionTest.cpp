#include <gtest/gtest.h>

#include <cmath>

#include "calc/TransformedSection.h"
#include "calc/Calculate.h"

namespace {

constexpr double kAlpha = 200000.0 / 33000.0;  // α_e = E_s/E_cm = 6.0606

ServiceSection Sagging(const CVELMORDoc& doc) {
  return SectionInTension(FillWorkingValues(doc), false);
}

}  // namespace

TEST(TransformedSection, BarsOfTheUncrackedSectionDisplaceConcrete) {
  // Default beam 600 × 900, 6 Ø24 (2714.34 mm²) at 838, 4 Ø12 (452.39 mm²) at 56:
  // each bar counts (α_e − 1)·A = 5.0606·A on top of the whole concrete.
  const UncrackedSection u = Uncracked(Sagging(CVELMORDoc{}), kAlpha);
  EXPECT_NEAR(u.A, 556025.55, 0.01);  // 540000 + 5.0606·3166.73
  // (540000·450 + 5.0606·(2714.34·838 + 452.39·56)) / 556025.55
  EXPECT_NEAR(u.y, 457.963, 1e-3);
  // 600·900³/12 + 540000·7.963² + 5.0606·(2714.34·380.037² + 452.39·401.963²)
  EXPECT_NEAR(u.I, 3.88380348e10, 1e3);
  // With α = 1 the bars neither add nor take away: the plain rectangle.
  const UncrackedSection plain = Uncracked(Sagging(CVELMORDoc{}), 1.0);
  EXPECT_DOUBLE_EQ(plain.A, 540000);
  EXPECT_DOUBLE_EQ(plain.y, 450);
  EXPECT_DOUBLE_EQ(plain.I, 3.645e10);
}

TEST(TransformedSection, CrackedAxisTakesEveryLayerAtItsOwnDepth) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    double x, I;
  };
  // A second tension layer, 4 Ø20 (1256.64 mm²) 30 mm above the first, at
  // 838 − 12 − 30 − 10 = 786:
  // 300·x² + 5.0606·452.39·(x − 56) = 6.0606·(2714.34·(838 − x) + 1256.64·(786 − x))
  // gives x = 217.345; I = 200·x³ + 5.0606·452.39·161.345² + 6.0606·(2714.34·620.655² +
  // 1256.64·568.655²) = 1.09127e10, where the two layers lumped at their
  // centroid d = 821.54 would give 1.08987e10.
  CVELMORDoc twoLayers;
  twoLayers.m_tension[2] = {20, 4, 30};
  // Flange 1500 × 200 on a 300 × 400 web, 3 Ø20 (942.48 mm²) at 540, the top
  // bars 4 Ø12 held at 100 + 10 + 6 = 116 below the top, under the axis: they
  // are in tension and count α·A: 750·x² = α·(942.48·(540 − x) + 452.39·(116 − x)),
  // x = 61.954; I = 1500·x³/3 + α·(942.48·478.046² + 452.39·54.046²).
  CVELMORDoc deepTopBars;
  deepTopBars.m_hw = 400;
  deepTopBars.m_bw = 300;
  deepTopBars.m_bf = 1500;
  deepTopBars.m_hf = 200;
  deepTopBars.m_tension[1] = {20, 3, 0};
  deepTopBars.m_coverTop = 100;
  const Case cases[] = {
      {"two tension layers", twoLayers, 217.345, 1.09127402e10},
      {"top bars below the axis", deepTopBars, 61.954, 1.43225630e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackedSection cracked = CrackedInBending(Sagging(c.doc), kAlpha);
    EXPECT_NEAR(cracked.x, c.x, 1e-3);
    EXPECT_NEAR(cracked.I, c.I, 1e3);
  }
}

TEST(TransformedSection, CrackedSectionUnderMomentAndAxialForce) {
  // Default beam, the axial force at the centroid 450 mm down (7.3.4(2)).
  // With the load point y_p = 450 − M/N, the moment of the stresses about it
  // vanishes: 600·x²/2·(y_p − x/3) + (α − 1)·452.39·(x − 56)·(y_p − 56)
  // + α·2714.34·(x − 838)·(y_p − 838) = 0, solved for x; σ_s = α·s·(838 − x)
  // with s the stress slope that makes the forces sum to N.
  using State = SectionUnderLoad::State;
  struct Case {
    const char* name;
    double M, N;  // kNm, kN (compression positive)
    State state;
    double x;
    double sigma_s;  // at d = 838
  } const cases[] = {
      {"bending alone", 400, 0, State::Bending, 186.378, 189.893},
      // y_p = 1250: x = 114.253, σ_s = 279.154
      {"tension 500 kN", 400, -500, State::Bending, 114.253, 279.154},
      {"tension 200 kN", 400, -200, State::Bending, 156.118, 224.829},
      // y_p = 50: x = 431.911, σ_s = 49.081
      {"compression 1000 kN", 400, 1000, State::Bending, 431.911, 49.081},
      // Uncracked A = 556025.55, y = 457.963, I = 3.88380e10: about its
      // centroid M = 10e6 + 3e6·7.963 = 33.889e6 Nmm; the bottom face keeps
      // 3e6/556025.55 − 33.889e6·442.037/3.8838e10 = 5.01 MPa of compression;
      // the bar at 838: −α·(5.3954 − 33.889e6·380.037/3.8838e10) = −30.690.
      {"compression 3000 kN", 10, 3000, State::WhollyInCompression, 186.378, -30.690},
  };
  const ServiceSection s = Sagging(CVELMORDoc{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SectionUnderLoad load = UnderLoad(s, kAlpha, c.M, c.N);
    EXPECT_EQ(load.state, c.state);
    EXPECT_NEAR(load.section.x, c.x, 1e-3);
    EXPECT_NEAR(load.SteelStress(838), c.sigma_s, 1e-3);
  }
}

TEST(TransformedSection, BarsAloneCarryAWhollyTensionedSection) {
  // 6 Ø24 top and bottom, at 62 and 838, symmetric about the centroid 450:
  // N = −1000 kN and M = 50 kNm leave every fibre in tension. The bars alone:
  // σ = 1e6/5428.67 + 50e6/(2·2714.34·388²)·(y − 450) = 184.207 + 0.061180·(y − 450).
  CVELMORDoc doc;
  doc.m_compression[1] = {24, 6, 0};
  const ServiceSection s = Sagging(doc);
  ASSERT_DOUBLE_EQ(s.d2, 62);
  const SectionUnderLoad load = UnderLoad(s, kAlpha, 50, -1000);
  EXPECT_EQ(load.state, SectionUnderLoad::State::WhollyInTension);
  EXPECT_NEAR(load.SteelStress(838), 207.945, 1e-3);
  EXPECT_NEAR(load.SteelStress(62), 160.469, 1e-3);
  EXPECT_NEAR(load.SteelStress(0), 156.676, 1e-3);  // the plane at the faces
  EXPECT_NEAR(load.SteelStress(900), 211.738, 1e-3);
  // A single layer cannot hold a tension off its own line: no numbers, so
  // nothing passes on them.
  CVELMORDoc oneLayer;
  oneLayer.m_compression[1] = {0, 0, 0};
  const SectionUnderLoad none = UnderLoad(Sagging(oneLayer), kAlpha, 0, -500);
  EXPECT_TRUE(std::isnan(none.SteelStress(838)));
}
