#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/Stirrups.h"
#include "calc/WorkingValues.h"
#include "support/PassRunner.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

CalcWorkspace DefaultSection() { return FillWorkingValues(CVELMORDoc{}); }

CalcWorkspace WithDiagram(CalcWorkspace ws, const ShearPoints& v) {
  ws.shearV = v;
  return ws;
}

struct Point {
  double x, v;
};

std::vector<Point> Envelope(const CalcWorkspace& ws) {
  std::vector<Point> points;
  for (size_t k = 0; k < ws.envelopeX.size(); ++k)
    if (ws.envelopeX[k] != 0 || ws.envelopeV[k] != 0)
      points.push_back({ws.envelopeX[k], ws.envelopeV[k]});
  return points;
}

}  // namespace

TEST(Stirrups, FirstRegionOfTheDefaultBeamByHand) {
  // d = 838, b_w = 600, C30, f_ywk 500 / 1.15, two legs of Ø10, V_Ed = 600 kN.
  const StirrupRegion r = DesignRegion(DefaultSection(), 600);
  EXPECT_DOUBLE_EQ(r.z, 754.2);         // 0.9 × 838
  EXPECT_NEAR(r.nu_1, 0.528, 1e-12);    // 0.6 × (1 − 30/250)
  EXPECT_NEAR(r.A_sw, 157.0796, 1e-4);  // 2 × π × 10² / 4
  EXPECT_EQ(r.acw.range, AcwRange::Low);
  EXPECT_DOUBLE_EQ(r.acw.value, 1);
  // sin 2θ = 1.2e6 / (0.528 × 20 × 600 × 754.2) = 0.251119
  EXPECT_NEAR(r.theta, 0.12692, 1e-5);
  EXPECT_NEAR(r.theta_deg, 7.272, 1e-3);
  EXPECT_NEAR(r.cot_theta, 7.837, 1e-3);
  EXPECT_DOUBLE_EQ(r.cot_theta_lim, 2.5);
  EXPECT_NEAR(r.Asw_s, 0.73190, 1e-5);  // 600000 / (754.2 × 434.78 × 2.5)
  EXPECT_NEAR(r.s_max, 214.62, 1e-2);
  EXPECT_DOUBLE_EQ(r.s_stirrup, 210);
  EXPECT_NEAR(r.V_Rds, 613.19, 1e-2);  // 157.08 / 210 × 819.78
}

TEST(Stirrups, SpacingIsRoundedDownToTenAndCappedAt600) {
  const struct {
    double s_max, s;
  } cases[] = {{605, 600}, {599, 590}, {600, 600}, {214.6, 210}, {9.9, 0}, {kInf, 600}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ChooseSpacing(c.s_max), c.s) << c.s_max;
}

TEST(Stirrups, SpacingBelowTenMillimetresGivesNoFiniteResistance) {
  // V_Ed = 20000 kN needs A_sw/s = 24.4 mm²/mm: s_max = 6.4 mm rounds to 0.
  const StirrupRegion r = DesignRegion(DefaultSection(), 20000);
  EXPECT_TRUE(std::isnan(r.theta));  // the strut cannot carry it
  EXPECT_DOUBLE_EQ(r.cot_theta_lim, 2.5);
  EXPECT_DOUBLE_EQ(r.s_stirrup, 0);
  EXPECT_FALSE(std::isfinite(r.V_Rds));

  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  doc.m_shearV.fill(20000);
  EXPECT_NE(RecordPass(doc).Text().find("V Rd,s = inf kN"), std::string::npos);
}

TEST(Stirrups, AcwByTheAxialStress) {
  // f_ck 30, γ_c 1.5: f_ck/γ_c = 20 MPa.
  const struct {
    double sigma_cp, acw;
    AcwRange range;
  } cases[] = {
      {0, 1, AcwRange::Low},         {5, 1.25, AcwRange::Low},    {7, 1.25, AcwRange::Middle},
      {10, 1.25, AcwRange::Middle},  {15, 0.625, AcwRange::High}, {20, 0, AcwRange::High},
      {25, 0, AcwRange::AboveLimit}, {-2, 1, AcwRange::Tension},  {kNaN, 1, AcwRange::Tension},
  };
  for (const auto& c : cases) {
    const Acw acw = CoefficientAcw(c.sigma_cp, 30, 1.5);
    EXPECT_DOUBLE_EQ(acw.value, c.acw) << c.sigma_cp;
    EXPECT_EQ(acw.range, c.range) << c.sigma_cp;
  }
}

TEST(Stirrups, DefaultDiagramEndsAtTheRegionThatReaches600) {
  // Spacings 210, 320, then 643.9 → 600 mm at the 200 kN region (x = 5 m).
  CalcWorkspace ws = DefaultSection();
  const StirrupDesign design = ComputeStirrups(ws);
  ASSERT_EQ(design.count, 3);
  EXPECT_EQ(ws.regionCount, 3);
  const double expectedSpacing[] = {0, 210, 320, 600};
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(ws.regionSpacing[i], expectedSpacing[i]);
  const double v1 = ws.regionVRds[1], v2 = ws.regionVRds[2], v3 = ws.regionVRds[3];
  EXPECT_NEAR(v3, 214.6, 0.05);  // 157.08 / 600 × 819.78
  const std::vector<Point> expected = {{0, v1}, {1, v1}, {2, v1}, {3, v1},  {3, v2},
                                       {4, v2}, {5, v2}, {5, v3}, {10, v3}, {10, 0.01}};
  const std::vector<Point> got = Envelope(ws);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_DOUBLE_EQ(got[k].x, expected[k].x) << k;
    EXPECT_DOUBLE_EQ(got[k].v, expected[k].v) << k;
  }
}

TEST(Stirrups, ElevenEnvelopePointsLeaveTheLastRegionToTheEnd) {
  // Ø6 stirrups keep every spacing below 600 mm: regions start at 600, 400,
  // 200 and 100 kN, and the walk stops at eleven points inside the fourth.
  CalcWorkspace ws = DefaultSection();
  ws.phi_w = 6;
  const StirrupDesign design = ComputeStirrups(ws);
  ASSERT_EQ(design.count, 4);
  EXPECT_EQ(ws.envelopeCount, 11);
  EXPECT_EQ(ws.pointIndex, 8);
  const double regionStartV[] = {600, 400, 200, 100};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(design.regions[i].V_Ed_reg, regionStartV[i]);
  const double xs[] = {0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 10, 10};
  const int region[] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 0};
  for (int k = 0; k < 14; ++k) {
    EXPECT_DOUBLE_EQ(ws.envelopeX[k], xs[k]) << k;
    EXPECT_DOUBLE_EQ(ws.envelopeV[k], region[k] ? ws.regionVRds[region[k]] : 0.01) << k;
  }
  EXPECT_DOUBLE_EQ(ws.envelopeV[14], 0);
}

TEST(Stirrups, WalkBoundaries) {
  const CalcWorkspace base = DefaultSection();
  {  // A constant diagram is one region over all eleven points.
    CalcWorkspace ws = WithDiagram(base, {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300});
    ComputeStirrups(ws);
    EXPECT_EQ(ws.regionCount, 1);
    EXPECT_EQ(ws.pointIndex, 11);
    EXPECT_DOUBLE_EQ(ws.envelopeX[11], 10);  // x_10 stands for the point past the end
    EXPECT_DOUBLE_EQ(ws.envelopeV[13], 0.01);
  }
  {  // 300 is exactly 0.75 × 400 and stays in the first region.
    CalcWorkspace ws = WithDiagram(base, {400, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ComputeStirrups(ws);
    EXPECT_EQ(ws.regionCount, 2);
    EXPECT_DOUBLE_EQ(ws.envelopeX[2], 2);        // the first region closes at x = 2
    EXPECT_DOUBLE_EQ(ws.regionSpacing[2], 600);  // V_Ed = 0 needs no stirrups
  }
}

TEST(Stirrups, NegativeOrUndefinedShearEndsTheRegions) {
  const CalcWorkspace base = DefaultSection();
  {
    CalcWorkspace ws = WithDiagram(base, {300, -100, -100, 0, 0, 0, 0, 0, 0, 0, 0});
    ComputeStirrups(ws);
    EXPECT_EQ(ws.regionCount, 2);
    const std::vector<Point> got = Envelope(ws);
    ASSERT_EQ(got.size(), 5u);  // (0, V1) (1, V1) | (1, V2) (10, V2) (10, 0.01)
    EXPECT_DOUBLE_EQ(got[2].x, 1);
    EXPECT_DOUBLE_EQ(got[3].x, 10);
  }
  {
    CalcWorkspace ws = WithDiagram(base, {kNaN, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ComputeStirrups(ws);
    EXPECT_EQ(ws.regionCount, 1);
    EXPECT_EQ(ws.envelopeCount, 0);
  }
}

TEST(Stirrups, HostileDiagramsStayInsideTheirArrays) {
  const ShearPoints diagrams[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5},
      {kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf, kInf},
      {1e300, 1, 1e300, 1, 1e300, 1, 1e300, 1, 1e300, 1, 1e300},
      {900, 500, 280, 150, 80, 40, 20, 10, 5, 2, 1},  // a new region at every point
      {1e4, kNaN, -1, kInf, 0, 1e4, 1, 2, 3, 4, 5},
  };
  for (const ShearPoints& v : diagrams) {
    for (double d : {838.0, 0.0, kNaN}) {
      CalcWorkspace ws = WithDiagram(DefaultSection(), v);
      ws.d = d;
      const StirrupDesign design = ComputeStirrups(ws);
      EXPECT_GE(ws.regionCount, 1);
      EXPECT_LE(ws.regionCount, 6);
      EXPECT_EQ(design.count, ws.regionCount);
      EXPECT_LE(ws.envelopeCount, 12);
      EXPECT_LE(ws.pointIndex, 11);
    }
  }
}

TEST(Stirrups, PrintedBlock) {
  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  const RecordedPass r = RecordPass(doc);
  const std::string text = r.Text();
  EXPECT_NE(text.find("PÕIKJÕU KATTEEPÜÜRI ARVUTUS\n"), std::string::npos);
  EXPECT_NE(text.find("Piirkond nr. 3\n"), std::string::npos);
  EXPECT_EQ(text.find("Piirkond nr. 4"), std::string::npos);
  EXPECT_NE(text.find("Vali samm s   = 210 mm\n"), std::string::npos);
  EXPECT_NE(text.find("Piirkond 1 - rangide samm s = 210.0 mm, katteepüüri V katte  = 613.2 kN\n"),
            std::string::npos);
  EXPECT_NE(text.find("Piirkond 3 - rangide samm s = 600.0 mm, katteepüüri V katte  = 214.6 kN\n"),
            std::string::npos);

  double spacing = 0;
  for (const ReportResult& result : r.pass.results)
    if (result.block == "stirrups" && result.name == "s_stirrup[2]") spacing = result.value;
  EXPECT_DOUBLE_EQ(spacing, 320);

  doc.m_stirrupLegs = 0;
  EXPECT_EQ(RecordPass(doc).Text().find("KATTEEPÜÜRI"), std::string::npos);
  doc.m_stirrupLegs = 2;
  doc.m_stirrupDia = 0;
  EXPECT_EQ(RecordPass(doc).Text().find("KATTEEPÜÜRI"), std::string::npos);
}

TEST(Stirrups, AxialStressOutsideTheRangesStatesTheAcwTaken) {
  const struct {
    double N_cp;  // kN on 600 × 900
    const char* row;
  } cases[] = {
      {-540,  // σ_cp = −1 MPa
       "Surutud vöö pingeolukorra tegur α cw  = 1  (tõmme, σ cp  < 0) = 1.000\n"},
      {13500,  // σ_cp = 25 MPa > 30 / 1.5
       "Surutud vöö pingeolukorra tegur α cw  = MAX[2,5×(1 - σ cp  / f ck  / γ c ); 0] =  "
       "MAX[2,5×(1 - 25.0/30.0/1.5); 0] = 0.000\n"},
  };
  for (const auto& c : cases) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    doc.m_Ncp = c.N_cp;
    EXPECT_NE(RecordPass(doc).Text().find(c.row), std::string::npos) << c.N_cp;
  }
}

TEST(Stirrups, WholeBlockSurvivesOddProjects) {
  const auto negative = [](CVELMORDoc& d) {
    d.m_shearV = {-600, -500, -400, -300, -200, -100, 0, 100, 200, 300, 400};
  };
  const auto zeros = [](CVELMORDoc& d) {
    d.m_shearV.fill(0);
    d.m_shearX.fill(0);
  };
  const auto backwards = [](CVELMORDoc& d) { d.m_shearX = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}; };
  const auto huge = [](CVELMORDoc& d) {
    d.m_shearV.fill(1e300);
    d.m_shearX.fill(1e300);
  };
  const auto noWeb = [](CVELMORDoc& d) { d.m_bw = 0, d.m_bf = 800, d.m_hf = 300; };
  const auto noSection = [](CVELMORDoc& d) { d.m_bw = d.m_hw = d.m_bf = d.m_hf = 0; };
  const auto overstressed = [](CVELMORDoc& d) { d.m_Ncp = 1e7; };
  for (void (*change)(CVELMORDoc&) :
       {+negative, +zeros, +backwards, +huge, +noWeb, +noSection, +overstressed}) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    change(doc);
    const std::string text = RecordPass(doc).Text();
    EXPECT_NE(text.find("Piirkond 1 - rangide samm"), std::string::npos);
  }
}
