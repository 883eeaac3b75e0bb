// The crack block's rows for the loads and faces beyond bending under M_Et:
// a hogging moment, the characteristic moment, an axial force, the tensile
// strength above C50/60 and the minimum crack steel with its verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/BlockLines.h"
#include "support/BodyLines.h"

namespace {

CVELMORDoc CracksOnly(CVELMORDoc doc = {}) {
  doc.m_showCracks = 1;
  return doc;
}

}  // namespace

TEST(CrackRows, AHoggingMomentIsCheckedOnTheTopBarsBySize) {
  // M_Et = −1000 kNm on the default beam: the top bars 4 Ø12 at 900 − 56 = 844
  // from the bottom face carry the tension; x = 78.869, I = 1.70712e9:
  // |σ_s| = 6.0606·1000e6·765.131/1.70712e9 = 2716.4 MPa > 0.8·500 (7.2(5)).
  // 7.3.2(2): A_s,min = 0.4·0.65·2.8965·600·450/500 = 406.7 ≤ 452.4 mm².
  CVELMORDoc doc = CracksOnly();
  doc.m_MEt = -1000;
  const RecordedPass r = RecordPass(doc);
  const std::vector<std::string> lines = blocktest::BodyTextLines(r);
  const std::string hogging =
      "M Et  < 0: tõmmatud on ülemine serv, tõmbearmatuur on ülemised vardad";
  EXPECT_TRUE(blocktest::HasLine(lines, hogging));
  EXPECT_TRUE(blocktest::AllBold(blocktest::LineWith(r.list, "tõmmatud on ülemine serv")));
  EXPECT_TRUE(blocktest::HasLine(
      lines, "Tõmbearmatuuri kaitsekiht c = c all  + Ø rang  = 40.0 + 10.0 = 50.0 mm"));
  EXPECT_TRUE(blocktest::HasLine(lines, "Koefitsent δ  = d / H   = 844.0 / 900.0 = 0.93778"));
  const std::string stress = "|σ s| = 2716.4 > 0,8×f yk  = 400.0 MPa       Ei rahulda!";
  EXPECT_TRUE(blocktest::HasLine(lines, stress));
  EXPECT_TRUE(blocktest::AllInColor(blocktest::LineWith(r.list, "0,8×f "), kRed));
  EXPECT_TRUE(blocktest::HasLine(lines, "A s,min  = 406.7 ≤ A s  = 452.4 mm²        Korras!"));
  // No width of this block is ever negative.
  for (const std::string& line : lines) EXPECT_EQ(line.find("w k  = -"), std::string::npos);
}

TEST(CrackRows, TheMomentTheSteelStressIsCheckedUnder) {
  // 7.2(5) under M_Ek = 600 kNm: 189.893·600/400 = 284.8 MPa on the bottom
  // bars; not given, the words say so and M_Et = 400 kNm gives 189.9 MPa.
  struct Case {
    double M_Ek;
    const char* words;
    const char* verdict;
  } const cases[] = {
      {600,
       "Normkoormusest paindemoment M Ek  = 600.0 kNm, varraste suurim tõmbepinge σ s  = 284.8 "
       "MPa",
       "σ s  = 284.8 ≤ 0,8×f yk  = 400.0 MPa        Korras!"},
      {0, "Normkoormuse paindemomenti M Ek  ei ole antud: pinget kontrollitakse momendiga M Et",
       "σ s  = 189.9 ≤ 0,8×f yk  = 400.0 MPa        Korras!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M_Ek);
    CVELMORDoc doc = CracksOnly();
    doc.m_MEk = c.M_Ek;
    const std::vector<std::string> lines = blocktest::BodyTextLines(RecordPass(doc));
    const auto words = std::find(lines.begin(), lines.end(), c.words);
    ASSERT_NE(words, lines.end());
    ASSERT_NE(words + 1, lines.end());
    EXPECT_EQ(*(words + 1), c.verdict);
  }
}

TEST(CrackRows, AnAxialForcePrintsTheStressOfMomentAndForce) {
  // 7.3.4(2): M_Et = 400 kNm with N_Et = 500 kN of tension gives σ_s = 279.154
  // MPa (worked in CrackLoads.AxialForceEntersTheSteelStressAndTheSpacing).
  CVELMORDoc doc = CracksOnly();
  doc.m_NEt = -500;
  const std::vector<std::string> lines = blocktest::BodyTextLines(RecordPass(doc));
  EXPECT_TRUE(blocktest::HasLine(
      lines, "Tõenäolisest koormusest normaaljõud N Et  = -500.0 kN (surve positiivne)"));
  const auto words =
      std::find(lines.begin(), lines.end(),
                "Praoga elemendi tõmbearmatuuri pinge σ s  koormustest M Et  ja N Et  koos");
  ASSERT_NE(words, lines.end());
  ASSERT_NE(words + 1, lines.end());
  EXPECT_EQ(*(words + 1), "σ s  = 279.2 MPa");
}

TEST(CrackRows, TensileStrengthFormulaOfTheClass) {
  // Table 3.1: up to C50/60 0.30·f_ck^(2/3); C70/85: 2.12·ln(1 + 78/10) = 4.61 MPa.
  struct Case {
    double f_ck;
    const char* row;
  } const cases[] = {
      {30, "Betooni keskmine tõmbetugevus f ct,eff  = f ctm  = 0.30×(f ck ) 2/3  = 2.90 MPa"},
      {50, "Betooni keskmine tõmbetugevus f ct,eff  = f ctm  = 0.30×(f ck ) 2/3  = 4.07 MPa"},
      {70,
       "Betooni keskmine tõmbetugevus f ct,eff  = f ctm  = 2,12×ln(1 + f cm /10) = 2,12×ln(1 + "
       "78.0/10) = 4.61 MPa"},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc = CracksOnly();
    doc.m_fck = c.f_ck;
    EXPECT_TRUE(blocktest::HasLine(blocktest::BodyTextLines(RecordPass(doc)), c.row)) << c.f_ck;
  }
}

TEST(CrackRows, MinimumCrackSteelRowsAndVerdict) {
  // 7.3.2(2) (7.1), f_ct,eff = 2.8965, σ_s = 500 (worked in
  // MinimumCrackSteel.SectionsInBending).
  CVELMORDoc slab = CracksOnly();
  slab.m_bw = 1000;
  slab.m_hw = 250;
  slab.m_tension[1] = {8, 5, 0};
  slab.m_MEt = 20;
  CVELMORDoc hoggingT = CracksOnly();
  hoggingT.m_bf = 1200;
  hoggingT.m_hf = 150;
  hoggingT.m_bw = 300;
  hoggingT.m_hw = 550;
  hoggingT.m_MEt = -200;
  struct Case {
    const char* name;
    CVELMORDoc doc;
    const char* numbers;
    const char* verdict;
  } const cases[] = {
      // A 250 mm slab strip: 0.4·1.0·2.8965·125000/500 = 289.65 > 5 Ø8 = 251.33 mm².
      {"slab strip", slab, "A s,min  = 0.400×1.000×2.90×125000.0 / 500.0 = 289.7 mm²",
       "A s,min  = 289.7 > A s  = 251.3 mm²       Ei rahulda!"},
      // Flange in tension: (0.4·0.72·27717.4 + 0.621525·0.65·180000)·2.8965/500 = 467.5
      // > 4 Ø12 = 452.4 mm².
      {"hogging T", hoggingT,
       "A s,min  = (0.400×0.720×27717.4 + 0.622×0.650×180000.0)×2.90 / 500.0 = 467.5 mm²",
       "A s,min  = 467.5 > A s  = 452.4 mm²       Ei rahulda!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(c.doc);
    const std::vector<std::string> lines = blocktest::BodyTextLines(r);
    const auto numbers = std::find(lines.begin(), lines.end(), c.numbers);
    ASSERT_NE(numbers, lines.end());
    ASSERT_NE(numbers + 1, lines.end());
    EXPECT_EQ(*(numbers + 1), c.verdict);
    const auto verdict = blocktest::LineWith(r.list, " > A ");
    EXPECT_TRUE(blocktest::AllInColor(verdict, kRed));
    EXPECT_TRUE(blocktest::AllBold(verdict));
    ASSERT_FALSE(r.checks.empty());
    EXPECT_EQ(r.checks.back().name, "A_s,min");
    EXPECT_FALSE(r.checks.back().passed);
  }
}
