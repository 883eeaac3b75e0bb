#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Stirrups.h"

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

std::vector<Point> Envelope(const StirrupDesign& design) {
  std::vector<Point> points;
  for (size_t k = 0; k < design.envelopeX.size(); ++k)
    if (design.envelopeX[k] != 0 || design.envelopeV[k] != 0)
      points.push_back({design.envelopeX[k], design.envelopeV[k]});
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

TEST(Stirrups, DefaultDiagramEndsWhereTheDetailingGoverns) {
  // s_det = 290 mm (9.2.2(5): 157.08/(0.000876·600) = 298.7). At 600 kN (6.8)
  // needs 214.6 → 210 mm; at 400 kN (x = 3 m) 321.9 mm, not less than s_det,
  // so the second region takes 290 mm and is the last.
  CalcWorkspace ws = DefaultSection();
  const StirrupDesign design = ComputeStirrups(ws);
  ASSERT_EQ(design.count, 2);
  EXPECT_EQ(design.regionCount, 2);
  const double expectedSpacing[] = {0, 210, 290};
  for (int i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(design.regionSpacing[i], expectedSpacing[i]);
  const double v1 = design.regionVRds[1], v2 = design.regionVRds[2];
  EXPECT_NEAR(v1, 613.2, 0.05);  // 157.08 / 210 × 819.78
  EXPECT_NEAR(v2, 444.0, 0.05);  // 157.08 / 290 × 819.78
  const std::vector<Point> expected = {{0, v1}, {1, v1},  {2, v1},   {3, v1},
                                       {3, v2}, {10, v2}, {10, 0.01}};
  const std::vector<Point> got = Envelope(design);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_DOUBLE_EQ(got[k].x, expected[k].x) << k;
    EXPECT_DOUBLE_EQ(got[k].v, expected[k].v) << k;
  }
}

TEST(Stirrups, ElevenEnvelopePointsLeaveTheLastRegionToTheEnd) {
  // Each step falls just below 0.75 of the one before, and every spacing
  // stays below s_det = 290 mm: (6.8) gives 157.08·819.78/V = 117.1, 157.0,
  // 211.1 and 283.0 mm for 1100, 820, 610 and 455 kN. Regions start at x = 0,
  // 2, 4 and 6; the walk stops at eleven points inside the fourth.
  const CalcWorkspace ws0 =
      WithDiagram(DefaultSection(), {1100, 1100, 820, 820, 610, 610, 455, 455, 455, 455, 455});
  CalcWorkspace ws = ws0;
  const StirrupDesign design = ComputeStirrups(ws);
  ASSERT_EQ(design.count, 4);
  EXPECT_EQ(design.envelopeCount, 11);
  EXPECT_EQ(design.pointIndex, 8);
  const double regionStartV[] = {1100, 820, 610, 455};
  const double spacing[] = {110, 150, 210, 280};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(design.regions[i].V_Ed_reg, regionStartV[i]);
    EXPECT_DOUBLE_EQ(design.regionSpacing[i + 1], spacing[i]);
  }
  const double xs[] = {0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 10, 10};
  const int region[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 0};
  for (int k = 0; k < 14; ++k) {
    EXPECT_DOUBLE_EQ(design.envelopeX[k], xs[k]) << k;
    EXPECT_DOUBLE_EQ(design.envelopeV[k], region[k] ? design.regionVRds[region[k]] : 0.01) << k;
  }
  EXPECT_DOUBLE_EQ(design.envelopeV[14], 0);
}

TEST(Stirrups, WalkBoundaries) {
  const CalcWorkspace base = DefaultSection();
  {  // A constant diagram is one region over all eleven points (600 kN needs
     // 210 mm, closer than s_det = 290 mm, so the walk runs).
    CalcWorkspace ws = WithDiagram(base, {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600});
    const StirrupDesign design = ComputeStirrups(ws);
    EXPECT_EQ(design.regionCount, 1);
    EXPECT_EQ(design.pointIndex, 11);
    EXPECT_DOUBLE_EQ(design.envelopeX[11], 10);  // x_10 stands for the point past the end
    EXPECT_DOUBLE_EQ(design.envelopeV[13], 0.01);
  }
  {  // 600 is exactly 0.75 × 800 and stays in the first region.
    CalcWorkspace ws = WithDiagram(base, {800, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const StirrupDesign design = ComputeStirrups(ws);
    EXPECT_EQ(design.regionCount, 2);
    EXPECT_DOUBLE_EQ(design.envelopeX[2], 2);  // the first region closes at x = 2
    // V_Ed = 0 still takes the minimum stirrups of 9.2.2(5): s_det = 290 mm.
    EXPECT_DOUBLE_EQ(design.regionSpacing[2], 290);
  }
}

TEST(Stirrups, NegativeShearCountsByItsMagnitudeAndUndefinedShearEndsTheRegions) {
  const CalcWorkspace base = DefaultSection();
  {
    CalcWorkspace ws = WithDiagram(base, {600, -200, -200, 0, 0, 0, 0, 0, 0, 0, 0});
    const StirrupDesign design = ComputeStirrups(ws);
    EXPECT_EQ(design.regionCount, 2);
    EXPECT_DOUBLE_EQ(design.regions[1].V_Ed_reg, 200);  // |−200|
    const std::vector<Point> got = Envelope(design);
    ASSERT_EQ(got.size(), 5u);  // (0, V1) (1, V1) | (1, V2) (10, V2) (10, 0.01)
    EXPECT_DOUBLE_EQ(got[2].x, 1);
    EXPECT_DOUBLE_EQ(got[3].x, 10);
  }
  {
    CalcWorkspace ws = WithDiagram(base, {kNaN, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const StirrupDesign design = ComputeStirrups(ws);
    EXPECT_EQ(design.regionCount, 1);
    EXPECT_EQ(design.envelopeCount, 0);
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
      EXPECT_GE(design.regionCount, 1);
      EXPECT_LE(design.regionCount, 6);
      EXPECT_EQ(design.count, design.regionCount);
      EXPECT_LE(design.envelopeCount, 12);
      EXPECT_LE(design.pointIndex, 11);
    }
  }
}

TEST(Stirrups, StrutCrushingAtTheAngleTaken) {
  // 6.2.3(3) (6.9): V_Rd,max = α_cw·b_w·z·ν_1·f_cd/(cot θ + tan θ). Default
  // beam: α_cw = 1 (σ_cp = 0), b_w = 600, z = 0.9·838 = 754.2, ν_1 =
  // 0.6·(1 − 30/250) = 0.528, f_cd = 30/1.5 = 20: α_cw·b_w·z·ν_1·f_cd = 4778.61 kN.
  constexpr double kStrut = 600 * 754.2 * 0.528 * 20 / 1000;
  struct Case {
    double V_Ed, sigma_cp;
    double cot_theta_lim, V_Rd_max;
    bool crushes, passes;
  } const cases[] = {
      // sin 2θ = 2·600/4778.61 = 0.2511: cot θ 7.84 is limited to 2.5, 4778.61/2.9
      {600, 0, 2.5, 1647.797, false, true},
      // exactly at cot θ = 2.5: sin 2θ = 2·0.4/1.16
      {kStrut / 2.9, 0, 2.5, 1647.797, false, true},
      // sin 2θ = 0.83706, θ = 28.42°: cot θ 1.848, V_Rd,max = V_Ed by construction
      {2000, 0, 1.848255, 2000, false, true},
      // sin 2θ = 1: θ = 45°, the largest V_Rd,max = 4778.61/2
      {kStrut / 2, 0, 1, 2389.306, false, true},
      // sin 2θ = 1.088 > 1: no angle carries it; 45° is taken and the strut crushes
      {2600, 0, 1, 2389.306, true, false},
      // σ_cp = 7 MPa, 0.25·20 < 7 ≤ 0.5·20: α_cw = 1.25, 45° gives 2986.6 kN,
      // so 2600 kN needs sin 2θ = 2·2600/5973.26 = 0.8705: cot θ 1.714
      {2600, 7, 1.713968, 2600, false, true},
  };
  for (const Case& c : cases) {
    CalcWorkspace ws = DefaultSection();
    ws.sigma_cp = c.sigma_cp;
    const StirrupRegion r = DesignRegion(ws, c.V_Ed, 2);
    EXPECT_EQ(r.strutCrushes, c.crushes) << c.V_Ed;
    EXPECT_NEAR(r.cot_theta_lim, c.cot_theta_lim, 1e-6) << c.V_Ed;
    EXPECT_NEAR(r.V_Rd_max, c.V_Rd_max, 1e-3) << c.V_Ed;
    EXPECT_EQ(r.crushing.passed, c.passes) << c.V_Ed;
    EXPECT_EQ(r.crushing.name, "V_Rd,max 2");
    EXPECT_EQ(r.crushing.block, "stirrups");
    EXPECT_DOUBLE_EQ(r.crushing.E_d, c.V_Ed);
    EXPECT_DOUBLE_EQ(r.crushing.R_d, r.V_Rd_max);
  }

  // The stirrups of a crushing strut are designed at 45°, not at cot θ = 2.5:
  // A_sw/s = 2600e3/(754.2·434.78·1) = 7.929 mm²/mm, s = 157.08/7.929 = 19.8 mm.
  const StirrupRegion r = DesignRegion(DefaultSection(), 2600);
  EXPECT_DOUBLE_EQ(r.theta_deg, 45);
  EXPECT_DOUBLE_EQ(r.cot_theta, 1);
  EXPECT_NEAR(r.Asw_s, 7.9289, 1e-4);
  EXPECT_DOUBLE_EQ(r.s_stirrup, 10);
}

TEST(Stirrups, DesignShearIsTheLargestFromEachPointOn) {
  const struct {
    const char* name;
    ShearPoints V, design;
    bool differs, negative;
  } cases[] = {
      {"falling",
       {600, 600, 500, 400, 300, 200, 150, 100, 75, 50, 25},
       {600, 600, 500, 400, 300, 200, 150, 100, 75, 50, 25},
       false,
       false},
      {"rising to x = 3",
       {200, 300, 400, 600, 500, 400, 300, 200, 100, 50, 0},
       {600, 600, 600, 600, 500, 400, 300, 200, 100, 50, 0},
       true,
       false},
      {"a dip",  // 100 at x = 1 lies under the 250 that follows
       {300, 100, 250, 200, 0, 0, 0, 0, 0, 0, 0},
       {300, 250, 250, 200, 0, 0, 0, 0, 0, 0, 0},
       true,
       false},
      {"through zero",  // −600 … 400: the magnitudes 600, 500, 400 … 0 … 400
       {-600, -500, -400, -300, -200, -100, 0, 100, 200, 300, 400},
       {600, 500, 400, 400, 400, 400, 400, 400, 400, 400, 400},
       true,
       true},
      {"undefined first point",
       {kNaN, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {kNaN, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       false,
       false},
  };
  for (const auto& c : cases) {
    const DesignShears shears = DesignShearsOf(c.V);
    for (int j = 0; j < kShearPoints; ++j) {
      if (std::isnan(c.design[j]))
        EXPECT_TRUE(std::isnan(shears.V[j])) << c.name << " " << j;
      else
        EXPECT_DOUBLE_EQ(shears.V[j], c.design[j]) << c.name << " " << j;
    }
    EXPECT_EQ(shears.differs, c.differs) << c.name;
    EXPECT_EQ(shears.negative, c.negative) << c.name;
  }
}

TEST(Stirrups, DetailingLimitsTheSpacing) {
  // 9.2.2(6) (9.6N): s_l,max = 0.75·d; 9.2.2(5) (9.5N): ρ_w,min =
  // 0.08·√f_ck/f_ywk and s ≤ A_sw/(ρ_w,min·b_w); and never above 600 mm.
  // V_Ed = 100 kN needs far wider spacings than any of them.
  struct Case {
    const char* name;
    double h_w, f_ck, f_ywk, legs, phi_w;
    double s_l_max, rho_w_min, s_rho, s_det;
  } const cases[] = {
      // d = 838: 0.75·838; 0.08·√30/500; 157.08/(0.00087636·600)
      {"default beam", 900, 30, 500, 2, 10, 628.5, 0.00087636, 298.74, 290},
      // d = 900 − 40 − 12 − 12 = 836; 452.39/(0.00087636·600) = 860.4: 600 governs
      {"four legs of Ø12", 900, 30, 500, 4, 12, 627, 0.00087636, 860.36, 600},
      // d = 338: 0.75·338 = 253.5 governs
      {"shallow beam", 400, 30, 500, 2, 10, 253.5, 0.00087636, 298.74, 250},
      // 0.08·√50/400 = 0.00141421: 157.08/(0.00141421·600) = 185.1
      {"C50 with 400 MPa stirrups", 900, 50, 400, 2, 10, 628.5, 0.00141421, 185.12, 180},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_hw = c.h_w;
    doc.m_fck = c.f_ck;
    doc.m_fywk = c.f_ywk;
    doc.m_stirrupLegs = c.legs;
    doc.m_stirrupDia = c.phi_w;
    const CalcWorkspace ws = FillWorkingValues(doc);
    const StirrupRegion r = DesignRegion(ws, 100);
    EXPECT_NEAR(r.detailing.s_l_max, c.s_l_max, 1e-9) << c.name;
    EXPECT_NEAR(r.detailing.rho_w_min, c.rho_w_min, 1e-8) << c.name;
    EXPECT_NEAR(r.detailing.s_rho, c.s_rho, 1e-2) << c.name;
    EXPECT_DOUBLE_EQ(r.detailing.s_det, c.s_det) << c.name;
    EXPECT_DOUBLE_EQ(r.s_stirrup, c.s_det) << c.name;
    // (6.8) with the chosen spacing: A_sw/s·z·f_ywd·cot θ
    EXPECT_NEAR(r.V_Rds,
                c.legs * 3.14159265 * c.phi_w * c.phi_w / 4 / c.s_det * 0.9 * ws.d * c.f_ywk /
                    1.15 * 2.5 / 1000,
                1e-9)
        << c.name;
  }
}
