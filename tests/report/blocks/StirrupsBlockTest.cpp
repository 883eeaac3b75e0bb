#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Stirrups.h"
#include "report/BlockResults.h"
#include "support/BlockLines.h"
#include "support/PassRunner.h"

using namespace blocktest;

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

TEST(Stirrups, NoBuildableSpacingPrintsNoInfinity) {
  // Two legs of Ø2 at 600 kN and of Ø6 at 2600 kN need spacings of 8.6 and
  // 7.1 mm (see NoSpacingOfTenMillimetresOrMoreFailsTheRegion).
  const struct { double phi_w, V_Ed; } cases[] = {{2, 600}, {6, 2600}};
  for (const auto& c : cases) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    doc.m_stirrupDia = c.phi_w;
    doc.m_shearV.fill(c.V_Ed);
    EXPECT_EQ(RecordPass(doc).Text().find("inf"), std::string::npos) << c.phi_w;
  }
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
    double alpha_cc = 1;
  } cases[] = {
      {-540,  // σ_cp = −1 MPa
       "Surutud vöö pingeolukorra tegur α cw  = 1  (tõmme, σ cp  < 0) = 1.000\n"},
      {13500,  // σ_cp = 25 MPa > 30 / 1.5
       "Surutud vöö pingeolukorra tegur α cw  = MAX[2,5×(1 - σ cp  / f ck  / γ c ); 0] =  "
       "MAX[2,5×(1 - 25.0/30.0/1.5); 0] = 0.000\n"},
      // 6.2.3(3): σ_cp = 4860 kN / 540 000 mm² = 9 MPa, f_cd = 20 MPa:
      // 0,25·20 = 5 < 9 ≤ 0,5·20 = 10, so α_cw is the constant 1,25.
      {4860,
       "Surutud vöö pingeolukorra tegur α cw  = 1,25  (0,25×f cd  < σ cp  ≤ 0,5×f cd ) = "
       "1.250\n"},
      // α_cc = 0.85: f_cd = 0.85·30/1.5 = 17 MPa; σ_cp = 2160/540 000 = 4 MPa
      // ≤ 0,25·17 = 4.25, so α_cw = 1 + 4/17 = 1.235.
      {2160,
       "Surutud vöö pingeolukorra tegur α cw  = 1 + σ cp  / f ck  / γ c  / α cc  =  "
       "1 + 4.0/30.0/1.5/0.85 = 1.235\n",
       0.85},
  };
  for (const auto& c : cases) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    doc.m_Ncp = c.N_cp;
    doc.m_alphaCC = c.alpha_cc;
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
    const std::string text = RecordPrinters(doc).Text();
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
      // The arcsin's argument 2·2600/4778.61 = 1.088 > 1: no angle carries
      // V_Ed, and θ = 45° is taken.
      EXPECT_NE(text.find("2×2600.0×1000 /(1.000×0.528×30.0/1.5×600.0×754.2) = 1.088 > 1: "
                          "survediagonaal puruneb iga nurga θ korral\nθ = 45° = 0.785 rad\n"
                          "cot( θ) = 1.000\n"),
                std::string::npos);
      EXPECT_TRUE(AllInColor(LineWith(r.list, "survediagonaal puruneb"), kRed));
      EXPECT_EQ(text.find("arcsin(2×2600"), std::string::npos);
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

TEST(Stirrups, RowsOfTheStrutTheTopBarsTheLegsAndAMissingSpacing) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> rows;  // each a whole line of the block, in this order
    std::vector<std::string> red;   // parts of lines that are red throughout
  };
  const auto stirrupsAt = [](double V_Ed) {
    CVELMORDoc doc;
    doc.m_showStirrups = 1;
    doc.m_shearV.fill(V_Ed);
    return doc;
  };
  // 3.1.6(1): f_cd = 0.85·30/1.5 = 17 MPa; 2·2200/(0.528·17·600·754.2) =
  // 2·2200/4061.82 = 1.083 > 1; V_Rd,max = 4061.82/2 = 2030.9 kN < 2200.
  CVELMORDoc alpha = stirrupsAt(2200);
  alpha.m_alphaCC = 0.85;
  // M_Ed < 0, four Ø25 on top 30 mm inside the stirrup: d = 900 - 92.5 =
  // 807.5, z = 726.75; cot θ = 2.5, A_sw/s = 600e3/(726.75·434.78·2.5) =
  // 0.7595, s = 157.08/0.7595 = 206.8 → 200 mm, V_Rd,s = 157.08/200·726.75·
  // 434.78·2.5/1000 = 620.4 kN.
  CVELMORDoc hogging = stirrupsAt(600);
  hogging.m_MEd = -700;
  hogging.m_compression[1] = {25, 4, 30};
  // 9.2.2(8): two legs of Ø10 in an 800 mm web, s_t = 800 - 80 - 10 = 710 >
  // min(0.75·838; 600) = 600 mm.
  CVELMORDoc wide = stirrupsAt(600);
  wide.m_bw = 800;
  // Two legs of Ø2: d = 900 - 40 - 2 - 12 = 846, z = 761.4; at 600 kN A_sw/s =
  // 600e3/(761.4·434.78·2.5) = 0.72498, s = 6.2832/0.72498 = 8.67 mm; ρ_w,min
  // keeps 6.2832/(0.00087636·600) = 11.95 mm. At 10 mm they carry
  // 0.62832·761.4·434.78·2.5/1000 = 520.0 kN.
  CVELMORDoc thin = stirrupsAt(600);
  thin.m_stirrupDia = 2;
  const Case cases[] = {
      {"α_cc 0.85",
       alpha,
       {"Nurk betooni kaldvarda ja elemendi pikitelje vahel θ =  0,5×arcsin(2×V Ed  / (α cw ×ν 1 "
        "×α cc ×f ck×b w ×z / γ c )) ",
        "2×2200.0×1000 /(1.000×0.528×0.85×30.0/1.5×600.0×754.2) = 1.083 > 1: survediagonaal "
        "puruneb iga nurga θ korral",
        "θ = 45° = 0.785 rad",
        "V Rd,max  = α cw ×b w ×z×ν 1 ×f cd  / (cot θ + tan θ) = 2030.9 kN       Ei rahulda!"},
       {"survediagonaal puruneb", "Rd,max"}},
      {"hogging",
       hogging,
       {"Negatiivne paindemoment M Ed  = -700.0 kNm: tõmmatud on ülemine armatuur, d, ρ l  ja z "
        "on selle järgi",
        "Elemendi kasuskõrgus d  = 807.5 mm",
        "Paindemomendile vastav sisejõudude õlg  z = 0,9×d = 0,9×807.5 = 726.8 mm",
        "Rangide suurim pikisamm s l,max  = 0,75×d = 0,75×807.5 = 605.6 mm",
        "Juhul kui s = 200 mm siis V Rd,s = 620.4 kN"},
       {}},
      {"800 mm web",
       wide,
       {"Rangi harude vahekaugus põikisuunas s t  = (b w  - 2×c - Ø w ) / (n - 1) = (800.0 - "
        "2×40.0 - 10.0) / 1 = 710.0 mm",
        "s t  = 710.0 > s t,max  = min(0,75×d; 600) = 600.0 mm       Ei rahulda!"},
       {"Rangi harude", "t,max"}},
      {"Ø2 at 600 kN",
       thin,
       {"Rangide suurim lubatud samm s  = MIN[8.7; 634.5; 11.9; 600] = 8.7 mm",
        "Ükski rangide samm s ≥ 10 mm ei rahulda: suurim lubatud samm on 8.7 mm       Ei rahulda!",
        "Juhul kui s =  10 mm siis V Rd,s = 520.0 kN ; V Ed  = 600.0 kN",
        "Piirkond 1 - rangide samm puudub (s < 10 mm), katteepüüri V katte  = 520.0 kN"},
       {"Ükski rangide samm", "Juhul kui s = ", "rangide samm puudub"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(c.doc);
    const std::vector<std::string> lines = LinesFrom(r, "PÕIKJÕU KATTEEPÜÜRI ARVUTUS");
    size_t from = 0;
    for (const std::string& row : c.rows) {
      const auto at = std::find(lines.begin() + from, lines.end(), row);
      ASSERT_NE(at, lines.end()) << row;
      from = at - lines.begin() + 1;
    }
    for (const std::string& part : c.red) EXPECT_TRUE(AllInColor(LineWith(r.list, part), kRed));
    EXPECT_EQ(r.Text().find("inf"), std::string::npos);
  }
  // The hogging row under the heading stands under the concrete's block too.
  CVELMORDoc concrete = hogging;
  concrete.m_showShearConcrete = 1;
  EXPECT_TRUE(HasLine(LinesFrom(RecordPass(concrete), "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS"),
                      "Negatiivne paindemoment M Ed  = -700.0 kNm: tõmmatud on ülemine armatuur, "
                      "d, ρ l  ja z on selle järgi"));
  // The legs' check is recorded only where it fails: the default web has none.
  for (const CheckRecord& check : RecordPass(stirrupsAt(600)).checks) EXPECT_NE(check.name, "s_t");
  bool recorded = false;
  for (const CheckRecord& check : RecordPass(wide).checks)
    recorded = recorded || (check.name == "s_t" && !check.passed);
  EXPECT_TRUE(recorded);
}
