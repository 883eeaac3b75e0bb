#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Stirrups.h"
#include "report/BlockResults.h"
#include "support/PassRunner.h"

namespace {

CalcWorkspace DefaultSection() { return FillWorkingValues(CVELMORDoc{}); }

CalcWorkspace WithDiagram(CalcWorkspace ws, const ShearPoints& v) {
  ws.shearV = v;
  return ws;
}

// The colours of the texts drawn on the report line that holds `part`.
std::vector<Color> LineColours(const DisplayList& list, const std::string& part) {
  Color colour = kBlack;
  std::vector<std::pair<int, Color>> texts;  // lineY, colour
  int lineY = -1;
  for (const DrawOp& o : list.ops) {
    if (const auto* c = std::get_if<op::SetTextColor>(&o)) colour = c->color;
    if (const auto* t = std::get_if<op::TextOut>(&o)) {
      texts.push_back({t->lineY, colour});
      if (lineY < 0 && t->text.find(part) != std::string::npos) lineY = t->lineY;
    }
  }
  std::vector<Color> colours;
  for (const auto& [y, c] : texts)
    if (y == lineY) colours.push_back(c);
  return colours;
}

}  // namespace

TEST(Stirrups, SpacingBelowTenMillimetresGivesNoFiniteResistance) {
  // Two legs of Ø2: A_sw = 2·π·2²/4 = 6.283 mm². V_Ed = 600 kN needs
  // A_sw/s = 600e3/(754.2·434.78·2.5) = 0.7319 mm²/mm: s_max = 8.6 mm rounds to 0.
  CalcWorkspace ws = DefaultSection();
  ws.phi_w = 2;
  const StirrupRegion r = DesignRegion(ws, 600);
  EXPECT_FALSE(r.strutCrushes);
  EXPECT_DOUBLE_EQ(r.cot_theta_lim, 2.5);
  EXPECT_NEAR(r.s_max, 8.585, 1e-3);
  EXPECT_DOUBLE_EQ(r.s_stirrup, 0);
  EXPECT_FALSE(std::isfinite(r.V_Rds));
  // No stirrups can be placed at 0 mm: they resist nothing.
  EXPECT_DOUBLE_EQ(r.stirrups.R_d, 0);
  EXPECT_FALSE(r.stirrups.passed);

  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  doc.m_stirrupDia = 2;
  doc.m_shearV.fill(600);
  EXPECT_NE(RecordPass(doc).Text().find("V Rd,s = inf kN"), std::string::npos);
}

TEST(Stirrups, PrintedBlock) {
  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  const RecordedPass r = RecordPass(doc);
  const std::string text = r.Text();
  EXPECT_NE(text.find("PÕIKJÕU KATTEEPÜÜRI ARVUTUS\n"), std::string::npos);
  EXPECT_NE(text.find("Piirkond nr. 2\n"), std::string::npos);
  EXPECT_EQ(text.find("Piirkond nr. 3"), std::string::npos);
  EXPECT_NE(text.find("Vali samm s   = 210 mm\n"), std::string::npos);
  EXPECT_NE(text.find("Piirkond 1 - rangide samm s = 210.0 mm, katteepüüri V katte  = 613.2 kN\n"),
            std::string::npos);
  EXPECT_NE(text.find("Piirkond 2 - rangide samm s = 290.0 mm, katteepüüri V katte  = 444.0 kN\n"),
            std::string::npos);

  double spacing = 0;
  for (const NamedResult& result : BlockResults("stirrups", r.results))
    if (result.name == "s_stirrup[2]") spacing = result.value;
  EXPECT_DOUBLE_EQ(spacing, 290);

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

TEST(Stirrups, CrushingRowOfEveryRegion) {
  const struct {
    double V_Ed;  // kN, the first ordinate of the default diagram
    const char* row;
    bool red;
  } cases[] = {
      // cot θ = 2.5: 4778.61/2.9 = 1647.8 kN ≥ 600
      {600, "V Rd,max  = α cw ×b w ×z×ν 1 ×f cd  / (cot θ + tan θ) = 1647.8 kN        Korras!",
       false},
      // θ = 45°: 4778.61/2 = 2389.3 kN < 2600
      {2600, "V Rd,max  = α cw ×b w ×z×ν 1 ×f cd  / (cot θ + tan θ) = 2389.3 kN       Ei rahulda!",
       true},
  };
  for (const auto& c : cases) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    doc.m_shearV[0] = c.V_Ed;
    const RecordedPass r = RecordPass(doc);
    const std::string text = r.Text();
    const size_t cot = text.find("cot( θ) = MIN[");
    ASSERT_NE(cot, std::string::npos);
    const size_t row = text.find('\n', cot) + 1;  // the row after the cot θ rows
    EXPECT_EQ(text.substr(row, text.find('\n', row) - row), c.row) << c.V_Ed;
    for (const Color colour : LineColours(r.list, "Rd,max"))
      EXPECT_TRUE(colour == (c.red ? kRed : kBlack)) << c.V_Ed;
    if (c.red) {
      EXPECT_NE(text.find("θ = 0,5×arcsin(2×2600.0×1000 /(1.000×0.528×30.0/1.5×600.0×754.2)) = "
                          "0.785 rad = 180 / π×0.785 = 45.000°\ncot( θ) = 1.000\n"),
                std::string::npos);
    }

    // One crushing record per region in print order, each followed by the
    // stirrups' own record, which prints no line.
    std::vector<std::string> names;
    for (const CheckRecord& check : r.checks) names.push_back(check.name);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "V_Rd,max 1");
    EXPECT_EQ(names[1], "V_Rd,s 1");
    EXPECT_EQ(r.checks[0].passed, !c.red);
    EXPECT_TRUE(r.checks[1].passed);
  }
}

TEST(Stirrups, RisingDiagramDesignsItsFirstRegionForItsLargestOrdinate) {
  // 200, 300, 400, 600, 500, … : the first region covers x = 0 … 4, where the
  // design shear is 600 kN, and closes at x = 5 (400 < 0.75·600 = 450).
  // Its stirrups are those of 600 kN on the default beam: A_sw/s =
  // 600e3/(754.2·434.78·2.5) = 0.7319 mm²/mm, s = 157.08/0.7319 = 214.6 → 210 mm,
  // V_Rd,s = 157.08/210·754.2·434.78·2.5 = 613.2 kN (6.8).
  const ShearPoints rising = {200, 300, 400, 600, 500, 400, 300, 200, 100, 50, 0};
  CalcWorkspace ws = WithDiagram(DefaultSection(), rising);
  const StirrupDesign design = ComputeStirrups(ws);
  EXPECT_DOUBLE_EQ(design.regions[0].V_Ed_reg, 600);
  EXPECT_DOUBLE_EQ(design.regionSpacing[1], 210);
  EXPECT_NEAR(design.regionVRds[1], 613.19, 1e-2);
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(design.envelopeX[k], k) << k;
    EXPECT_DOUBLE_EQ(design.envelopeV[k], design.regionVRds[1]) << k;
  }
  EXPECT_DOUBLE_EQ(design.regions[1].V_Ed_reg, 400);
  EXPECT_EQ(ws.shearV, rising);  // the plot draws the diagram as entered

  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  doc.m_shearV = rising;
  const std::string text = RecordPass(doc).Text();
  EXPECT_NE(text.find("PÕIKJÕU KATTEEPÜÜRI ARVUTUS\n"
                      "Põikjõu epüür ei kahane: arvutuses V Ed,j  = max(V Ed,j  … V Ed,10 )\n"
                      "Piirkond nr. 1\nArvutuslik põikjõud V Ed  = 600.0 kN\n"),
            std::string::npos);

  // Entered with the other sign, the same beam is designed the same way.
  for (double& v : doc.m_shearV) v = -v;
  const std::string mirrored = RecordPass(doc).Text();
  EXPECT_NE(mirrored.find("Põikjõu epüür ei kahane: arvutuses V Ed,j  = max(|V Ed,j | … |V "
                          "Ed,10 |)\nPiirkond nr. 1\nArvutuslik põikjõud V Ed  = 600.0 kN\n"),
            std::string::npos);
  EXPECT_NE(mirrored.find("Piirkond 1 - rangide samm s = 210.0 mm"), std::string::npos);

  // A falling diagram prints no such row.
  EXPECT_EQ(RecordPass(AllBlocks()).Text().find("Põikjõu epüür ei kahane"), std::string::npos);
}

TEST(Stirrups, DefaultBeamNeverExceedsTheDetailingSpacings) {
  // Every region of the default beam stays within 0.75·d = 628.5 mm and the
  // ρ_w,min spacing 298.7 mm; the regions are 210 and 290 mm.
  CVELMORDoc doc;
  doc.m_showStirrups = 1;
  const RecordedPass r = RecordPass(doc);
  CalcWorkspace ws = DefaultSection();
  const StirrupDesign design = ComputeStirrups(ws);
  for (int i = 0; i < design.count; ++i) {
    EXPECT_LE(design.regions[i].s_stirrup, 0.75 * 838) << i;
    EXPECT_LE(design.regions[i].s_stirrup, 298.74) << i;
  }

  const std::string text = r.Text();
  const char* rows =
      "Rangide suurim samm s   = 321.9 mm\n"
      "Rangide suurim pikisamm s l,max  = 0,75×d = 0,75×838.0 = 628.5 mm\n"
      "Rangide vähim armeerimisaste ρ w,min  = 0,08×f ck 1/2  / f ywk  = 0,08×30.01/2  / 500.0 = "
      "0.000876\n"
      "Samm vähima armeerimisastme järgi s  = A sw  / (ρ w,min ×b w ) = 157.1 / (0.000876×600.0) = "
      "298.7 mm\n"
      "Rangide suurim lubatud samm s  = MIN[321.9; 628.5; 298.7; 600] = 298.7 mm\n"
      "Vali samm s   = 290 mm\n"
      "Juhul kui s = 290 mm siis V Rd,s = 444.0 kN\n";
  EXPECT_NE(text.find(rows), std::string::npos);

  double s_det = 0;
  for (const NamedResult& result : BlockResults("stirrups", r.results))
    if (result.name == "s_det") s_det = result.value;
  EXPECT_DOUBLE_EQ(s_det, 290);
}
