#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/Calculate.h"
#include "calc/InteractionDiagram.h"

TEST(InteractionDiagram, PassesThroughTheHandWorkedStates) {
  // The default section (see AxialForce): pure tension -1376.84 kN with
  // M = (1180.15·(838 - 450) - 196.69·(450 - 56))/1000 = 380.40 kNm; uniform
  // compression 12066.69 kN with M = (-1085.73·388 + 180.96·394)/1000 =
  // -349.97 kNm; at N = 0 the sagging M_Rd 936.38 and, upside down, -174.61
  // (see the hogging bending case).
  CVELMORDoc doc;
  doc.m_Ncp = -500;
  doc.m_MEd = 850;
  const InteractionDiagram diagram = ComputeInteractionDiagram(FillWorkingValues(doc));
  ASSERT_GE(diagram.sagging.size(), 60u);
  ASSERT_GE(diagram.hogging.size(), 60u);
  EXPECT_NEAR(diagram.N_Rd_t, -1376.84, 0.01);
  EXPECT_NEAR(diagram.N_Rd_c, 12066.69, 0.01);
  EXPECT_NEAR(diagram.sagging.front().M, 380.40, 0.01);
  EXPECT_NEAR(diagram.sagging.back().M, -349.97, 0.01);
  EXPECT_NEAR(diagram.M_Rd_sagging, 936.38, 0.01);
  EXPECT_NEAR(diagram.M_Rd_hogging, -174.61, 0.01);
  // The loop closes: the hogging side runs from the squash load back to pure tension.
  EXPECT_NEAR(diagram.hogging.front().N, 12066.69, 0.01);
  EXPECT_NEAR(diagram.hogging.back().N, -1376.84, 0.01);
  EXPECT_NEAR(diagram.hogging.back().M, diagram.sagging.front().M, 1e-6);

  // The curve holds the states at N = 0 and at N_Ed = -500 (M_Rd 744.63).
  const auto has = [](const std::vector<InteractionPoint>& side, double M, double N) {
    for (const InteractionPoint& p : side)
      if (std::fabs(p.M - M) < 0.01 && std::fabs(p.N - N) < 1e-6) return true;
    return false;
  };
  EXPECT_TRUE(has(diagram.sagging, 936.38, 0));
  EXPECT_TRUE(has(diagram.sagging, 744.63, -500));
  EXPECT_TRUE(has(diagram.hogging, -174.61, 0));
  EXPECT_DOUBLE_EQ(diagram.design.M, 850);
  EXPECT_DOUBLE_EQ(diagram.design.N, -500);

  // Without top bars only the sagging side.
  CVELMORDoc noTop;
  noTop.m_compression[1].barCount = 0;
  EXPECT_TRUE(ComputeInteractionDiagram(FillWorkingValues(noTop)).hogging.empty());
}

TEST(InteractionDiagram, EndsOfATSection) {
  // T 1200/150 on a 300 × 612 web, six Ø24 at d = 700, four Ø12 at 56. The
  // gross centroid lies (1200·150·75 + 300·612·456)/363600 = 267.39 below the
  // top. Uniform ε_c2 = 0.002: 363600·20 + 3166.73·400 = 8538.69 kN, and the
  // uniform block has no lever about the centroid: M = (1085.73·(267.39 - 700)
  // + 180.96·(267.39 - 56))/1000 = -431.45 kNm. Every bar at f_yd in tension:
  // -1376.84 kN, M = (1180.15·432.61 - 196.69·211.39)/1000 = 468.97 kNm.
  CVELMORDoc doc;
  doc.m_bf = 1200;
  doc.m_hf = 150;
  doc.m_bw = 300;
  doc.m_hw = 612;
  const InteractionDiagram diagram = ComputeInteractionDiagram(FillWorkingValues(doc));
  EXPECT_NEAR(diagram.N_Rd_c, 8538.69, 0.01);
  EXPECT_NEAR(diagram.sagging.back().M, -431.45, 0.01);
  EXPECT_NEAR(diagram.hogging.front().M, -431.45, 0.01);
  EXPECT_NEAR(diagram.N_Rd_t, -1376.84, 0.01);
  EXPECT_NEAR(diagram.sagging.front().M, 468.97, 0.01);
  // Along each side the axial force only grows from tension to compression.
  for (size_t i = 1; i < diagram.sagging.size(); ++i)
    EXPECT_GE(diagram.sagging[i].N, diagram.sagging[i - 1].N - 1e-6) << i;
}
