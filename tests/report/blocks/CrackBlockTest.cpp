#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/CrackWidth.h"
#include "support/BlockLines.h"
#include "support/BodyLines.h"

namespace {

CVELMORDoc CracksOnly(CVELMORDoc doc = {}) {
  doc.m_showCracks = 1;
  return doc;
}

// A beam with one tension layer and no compression steel, so the bending
// set-up cannot change A_s2.
CVELMORDoc Beam(double hw, double bw, double bf, double hf, double bars, double phi) {
  CVELMORDoc doc;
  doc.m_hw = hw;
  doc.m_bw = bw;
  doc.m_bf = bf;
  doc.m_hf = hf;
  doc.m_tension[1] = {phi, bars, 0};
  doc.m_compression[1] = {0, 0, 0};
  return doc;
}

}  // namespace

TEST(CrackWidth, TSectionRowsPrintOneNeutralAxis) {
  // The axis below the flange, 132.978 mm, is the one of every row.
  const std::string text = RecordPass(CracksOnly(Beam(520, 250, 600, 80, 4, 25))).Text();
  EXPECT_NE(text.find("x n  = 132.98 mm\n"), std::string::npos);
  EXPECT_NE(text.find("ζ = x n /h  = (132.98)/ (600.00) =  0.22163\n"), std::string::npos);
  EXPECT_NE(text.find("-133.0)×106 / "), std::string::npos);
}

TEST(CrackWidth, SpacingRuleChoosesTheCrackSpacing) {
  // Two Ø20 bars, bottom cover 10 to the Ø10 stirrup, so c = 20 to the bars
  // (7.3.4(3)): limit 5·(20 + 20/2) = 150; clear width b_w − 20 − 80 − 20,
  // so b_w = 270 puts the bars exactly at the limit.
  struct Case {
    double b_w;
    bool farApart;
    const char* firstBranchLine;
  } const cases[] = {
      {270, false, "a s  <= 5(c+Ø/2) = 150.00 <= 5×(20.00+20.00/2) = 150.00 mm\n"},
      {271, true, "a s  > 5(c+Ø/2) = 151.00 > 5×(20.00+20.00/2) = 150.00 mm\n"},
      {221, false, "a s  <= 5(c+Ø/2) = 101.00 <= 5×(20.00+20.00/2) = 150.00 mm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b_w);
    CVELMORDoc doc = Beam(600, c.b_w, 0, 0, 2, 20);
    doc.m_coverBottom = 10;
    CalcWorkspace ws = FillWorkingValues(doc);
    const CrackBlockValues v = ComputeCrackBlock(ws);
    EXPECT_EQ(v.barsFarApart, c.farApart);
    EXPECT_EQ(v.barsClose, !c.farApart);

    const std::string text = RecordPass(CracksOnly(doc)).Text();
    EXPECT_NE(text.find(c.firstBranchLine), std::string::npos);
    EXPECT_EQ(text.find("Pragude vahe s r,max  = 1.3×(") != std::string::npos, c.farApart);
    EXPECT_EQ(text.find("Pragude vahe s r,max  = k 3 ×c") != std::string::npos, !c.farApart);
  }
}

TEST(CrackWidth, LoadDurationRow) {
  struct Case {
    double k_t;
    const char* row;  // empty: the line stays blank
  } const cases[] = {
      {0.6, "Lühiajalise koormuse koefitsent kt  = 0.600 "},
      {0.4, "Pikaajalise koormuse koefitsent kt  = 0.400 "},
      {0.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k_t);
    CVELMORDoc doc = CracksOnly();
    doc.m_kt = c.k_t;
    const RecordedPass r = RecordPass(doc);
    const std::vector<std::string> lines = BodyTexts(r);
    // Heading at line 2, row 11 (k_t) right after the k_4 row at line 15.
    ASSERT_GT(lines.size(), 17u);
    EXPECT_EQ(lines[2], "PAINDEELEMENDI PRAGUDE ARVUTUS");
    EXPECT_EQ(lines[15], "Koefitsent k4  = 0.425 ");
    EXPECT_EQ(lines[16], c.row);
    EXPECT_EQ(lines[17].rfind("Betooni keskmine", 0), 0u);
    // k_t still enters σ_s,cr: 0.6 gives 70.08 MPa, and the stress scales with k_t.
    EXPECT_NEAR(r.results.ws.sigma_s_cr, 70.0776 * c.k_t / 0.6, 1e-3);
  }
}

TEST(CrackWidth, DefaultBlockPrintsEveryRowInOrder) {
  // The numbers as worked in BlockValuesOfTheDefaultBeam and
  // WorkingValueStageOfTheDefaultBeam: 7.3.2(3) h_c,ef = min(2.5·62; 713.62/3;
  // 450) = 155, A_c,eff = 600·155 = 93000, ρ_p,eff = 2714.34/93000 = 0.02919;
  // 7.3.2(2) A_s,min = 0.4·0.65·2.8965·600·450/500 = 406.7 mm².
  const RecordedPass r = RecordPass(CracksOnly());
  const std::vector<std::string> expected = {
      "",
      "",
      "PAINDEELEMENDI PRAGUDE ARVUTUS",
      "",
      "Pragusi avav moment  M cr  = 254.5 kNm",
      "Tõenäolisest koormusest paindemoment M Et  = 400.0 kNm",
      "Tõenäolisest koormusest normaaljõud N Et  = 0.0 kN (surve positiivne)",
      "",
      "",
      "Prao laiuse avaldis wk  = sr,max ×( ε sm - ε  cm)                  "
      "EVS-EN 1992-1-1:2007  avaldis (7.8) ",
      "on teisendatav järgmisele kujule: wk  = (σs  / E s)×[1-σs,cr /σ s]×s r,max ",
      "h c,ef  = min[2,5×(h-d); (h-x)/3; h/2]",
      "Koefitsent k1  = 0.800",
      "Koefitsent k2  = 0.500 ",
      "Koefitsent k3  = 3.400 ",
      "Koefitsent k4  = 0.425 ",
      "Pikaajalise koormuse koefitsent kt  = 0.400 ",
      "Betooni keskmine tõmbetugevus f ct,eff  = f ctm  = 0.30×(f ck ) 2/3  = 2.90 MPa",
      "Tõmbearmatuuri kaitsekiht c = c all  + Ø rang  = 40.0 + 10.0 = 50.0 mm",
      "Tõmbevarda ekvivalentläbimõõt Ø eq = 24.0 mm ",
      "Koefitsent β  = A' s /Α s  = 452.4 / 2714.3 = 0.16667",
      "Koefitsent δ  = d / H   = 838.0 / 900.0 = 0.93111",
      "Koefitsent δ ' = d' / H   = 56.0 / 900.0 = 0.06222",
      "Koefitsent ρ s  =  As  / A  c     = 2714.3 / 540000.0 = 0.00503",
      "Elastsusmoodulite suhe α e  =  Es  / E  cm     = 200000.0 / 33000.0 = 6.06061",
      "Praoga ristlõike 0-joon x  n",
      "x n  = 186.38 mm",
      "ζ = x n /h  = (186.38)/ (900.00) =  0.20709",
      "h c,ef  = min(2,5×(h-d); (h-x n )/3; h/2) = min(155.0; 237.9; 450.0) = 155.0 mm",
      "A c,eff  = 93000.0 mm²;  ρ p,eff  = A s  / A c,eff  = 2714.3 / 93000.0 = 0.02919",
      "Tõmbearmatuuri pinge prao tekkimisel σ s,cr  = kt ×fct,eff/ρ p,eff×[1 + α e×ρ p,eff]",
      "σ s,cr  = 0.400×2.90/0.02919×(1+6.061×0.02919) = 46.7 MPa ",
      "Praoga elemendi inertsmoment I xn  = 8318825299.2 mm4",
      "Praoga elemendi tõmbearmatuuri pinge σ s  = α e ×MEt ×(d-xn ) / I xn ",
      "σ s  = 6.06×400.0×(838.0-186.4)×106 / 8318825299.2 = 189.9 MPa",
      "Normkoormuse paindemomenti M Ek  ei ole antud: pinget kontrollitakse momendiga M Et",
      "σ s  = 189.9 ≤ 0,8×f yk  = 400.0 MPa        Korras!",
      "Tõmbearmatuuri varraste vahe a s  = 95.20 mm",
      "Kui tõmbevarraste vahe a s  <= 5(c+Ø/2), siis",
      "s r,max  = k 3 ×c + k 1 ×k 2 ×k 4 × Ø/ρ p,eff ",
      "Kui tõmbevarraste vahe a s  > 5(c+Ø/2), siis",
      "s r,max  = 1,3(h-x n )",
      "a s  <= 5(c+Ø/2) = 95.20 <= 5×(50.00+24.00/2) = 310.00 mm",
      "",
      "Pragude vahe s r,max  = k 3 ×c + k 1 ×k 2 ×k 4 × Ø/ρ p,eff ",
      "s r,max  = 3.40 × 50.0 + 0.80 × 0.50 × 0.42 × 24.0 / 0.02919 = 309.79 mm",
      "",
      "Prao laius wk  = (σs  / E s)×max[1-σs,cr /σ s; 0,6]×s r,max ",
      "w k  = (189.9 / 200000.0) × max(1 - 46.7 / 189.9; 0,6) × 309.79 = 0.222 mm",
      "w k  = 0.222 ≤ w max  = 0.300 mm        Korras!",
      "",
      "Pragude piiramise miinimumarmatuur A s,min  = k c ×k×f ct,eff ×A ct  / σ s        "
      "EVS-EN 1992-1-1:2007  avaldis (7.1) ",
      "A s,min  = 0.400×0.650×2.90×270000.0 / 500.0 = 406.7 mm²",
      "A s,min  = 406.7 ≤ A s  = 2714.3 mm²        Korras!",
  };
  EXPECT_EQ(BodyTexts(r), expected);
}

TEST(CrackWidth, BranchALinesAndBlankRows) {
  CVELMORDoc doc = CracksOnly(Beam(600, 271, 0, 0, 2, 20));
  doc.m_coverBottom = 10;
  const RecordedPass r = RecordPass(doc);
  const std::vector<std::string> lines = BodyTexts(r);
  // Row 33 is line 41; each branch-A row has one blank line before it, the
  // verdict follows the width directly, and the minimum crack steel closes
  // the block after one blank line.
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[41], "s r,max  = 1,3(h-x n )");
  EXPECT_EQ(lines[42], "");
  EXPECT_EQ(lines[43].rfind("a s  > 5(c+Ø/2) = 151.00", 0), 0u);
  EXPECT_EQ(lines[44], "");
  EXPECT_EQ(lines[45].rfind("Pragude vahe s r,max  = 1.3×(600.00 - ", 0), 0u);
  EXPECT_EQ(lines[46], "");
  EXPECT_EQ(lines[47], "Prao laius wk  = (σs  / E s)×max[1-σs,cr /σ s; 0,6]×s r,max ");
  EXPECT_EQ(lines[48], "");
  EXPECT_EQ(lines[49].rfind("w k  = (", 0), 0u);
  EXPECT_EQ(lines[50].rfind("w k  = ", 0), 0u);
  EXPECT_EQ(lines[51], "");
  EXPECT_EQ(lines[54].rfind("A s,min  = ", 0), 0u);
  // The verdict compares the width of the spacing that applies, s_r,max = 1.3(h − x).
  CalcWorkspace ws = FillWorkingValues(doc);
  ASSERT_EQ(r.checks.size(), 3u);
  EXPECT_EQ(r.checks[1].name, "w_k");
  EXPECT_DOUBLE_EQ(r.checks[1].E_d, ComputeCrackBlock(ws).w_k_b);
}

TEST(CrackWidth, MissingInputsStillPrintEveryRow) {
  CVELMORDoc noSteel = CracksOnly();
  noSteel.m_tension[1] = {0, 0, 0};  // A_s = 0: d, β, ρ are not numbers
  noSteel.m_compression[1] = {0, 0, 0};
  CVELMORDoc noModulus = CracksOnly();
  noModulus.m_Ecm = 0;
  CVELMORDoc noWidth = CracksOnly();
  noWidth.m_bw = 0;
  noWidth.m_bf = 0;

  for (const CVELMORDoc& doc : {noSteel, noModulus, noWidth}) {
    const RecordedPass r = RecordPrinters(doc);
    const std::vector<std::string> lines = BodyTexts(r);
    ASSERT_GE(lines.size(), 42u);
    EXPECT_EQ(lines[41], "s r,max  = 1,3(h-x n )");
  }
  // With no steel the spacing tests compare non-numbers: neither branch prints,
  // and the stress that is not a number does not pass.
  const RecordedPass r = RecordPrinters(noSteel);
  const std::vector<std::string> lines = BodyTexts(r);
  EXPECT_EQ(lines.size(), 46u);
  EXPECT_EQ(lines[36], "σ s  = nan > 0,8×f yk  = 400.0 MPa       Ei rahulda!");
  ASSERT_EQ(r.checks.size(), 2u);
  EXPECT_FALSE(r.checks[0].passed);
  EXPECT_NE(RecordPrinters(noSteel).Text().find("x n  = nan mm"), std::string::npos);
}

TEST(CrackWidth, CrackSpacingTakesTheCoverOfTheBars) {
  // 7.3.4(3), (7.11): c is the cover of the longitudinal bars, the cover to
  // the stirrup plus the stirrup, plus a clear gap the first layer keeps from
  // the stirrup. k1·k2·k4·Ø = 0.8·0.5·0.425·24 = 4.08; ρ_s = 0.0050265.
  struct Case {
    const char* name;
    double cover, stirrup, gap;
    double c, s_rmax;
    const char* row;
  } const cases[] = {
      // λ = 2.5·(1 − 838/900) = 0.17222: 3.4·50 + 4.08·0.17222/0.0050265
      {"default", 40, 10, 0, 50, 309.791,
       "Tõmbearmatuuri kaitsekiht c = c all  + Ø rang  = 40.0 + 10.0 = 50.0 mm"},
      // d = 900 − 30 − 8 − 12 = 850, λ = 2.5·50/900 = 0.13889: 3.4·38 + 4.08·27.631
      {"thin cover", 30, 8, 0, 38, 241.935,
       "Tõmbearmatuuri kaitsekiht c = c all  + Ø rang  = 30.0 + 8.0 = 38.0 mm"},
      // d = 900 − 40 − 10 − 20 − 12 = 818, λ = 2.5·82/900 = 0.22778:
      // 3.4·70 + 4.08·45.315
      {"layer off the stirrup", 40, 10, 20, 70, 422.885,
       "Tõmbearmatuuri kaitsekiht c = c all  + Ø rang  + vahe = 40.0 + 10.0 + 20.0 = 70.0 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc = CracksOnly();
    doc.m_coverBottom = c.cover;
    doc.m_stirrupDia = c.stirrup;
    doc.m_tension[1].clearGap = c.gap;
    CalcWorkspace ws = FillWorkingValues(doc);
    EXPECT_DOUBLE_EQ(SectionInTension(ws, false).c, c.c);
    EXPECT_NEAR(ws.s_rmax, c.s_rmax, 1e-3);
    EXPECT_DOUBLE_EQ(ComputeCrackBlock(ws).spacingLimit, 5 * (c.c + 12));
    EXPECT_TRUE(blocktest::HasLine(blocktest::BodyTextLines(RecordPass(doc)), c.row));
  }
}

TEST(CrackWidth, StrainDifferenceIsNeverBelowSixTenthsOfTheSteelStrain) {
  // Default beam, σ_s = 189.893·M_Et/400 (linear in the moment), σ_s,cr = 46.718,
  // s_r,max = 309.791. (7.9): ε_sm − ε_cm ≥ 0.6·σ_s/E_s.
  struct Case {
    double M_Et;
    double factor;  // max(1 − σ_s,cr/σ_s; 0.6)
    double w_k;     // σ_s/200000 · factor · 309.791
    const char* line;
  } const cases[] = {
      // 1 − 46.718/189.893 = 0.75398: above the bound.
      {400, 0.753976, 0.221772,
       "w k  = (189.9 / 200000.0) × max(1 - 46.7 / 189.9; 0,6) × 309.79 = 0.222 mm"},
      // σ_s = 94.947: 1 − 0.49204 = 0.50796 < 0.6, the bound holds: 4.7473e-4·0.6·309.791
      {200, 0.6, 0.088241,
       "w k  = (94.9 / 200000.0) × max(1 - 46.7 / 94.9; 0,6) × 309.79 = 0.088 mm"},
      // σ_s = 37.979 below σ_s,cr: 1 − 1.2301 would give a negative width.
      {80, 0.6, 0.035296,
       "w k  = (38.0 / 200000.0) × max(1 - 46.7 / 38.0; 0,6) × 309.79 = 0.035 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M_Et);
    CVELMORDoc doc = CracksOnly();
    doc.m_MEt = c.M_Et;
    CalcWorkspace ws = FillWorkingValues(doc);
    const CrackBlockValues v = ComputeCrackBlock(ws);
    EXPECT_NEAR(v.strainFactor, c.factor, 1e-6);
    EXPECT_NEAR(v.w_k, c.w_k, 1e-6);
    EXPECT_TRUE(blocktest::HasLine(blocktest::BodyTextLines(RecordPass(doc)), c.line));
  }
  // At σ_s = σ_s,cr/0.4 both forms agree.
  EXPECT_DOUBLE_EQ(StrainFactor(100, 40), 0.6);
}

TEST(CrackWidth, SteelStressAndCrackWidthAreChecked) {
  // Default beam: σ_s = 189.893 MPa against 7.2(5) 0.8·500 = 400 MPa;
  // w_k = 0.2218 mm against w_max. No characteristic moment is given, so
  // 7.2(5) takes M_Et.
  struct Case {
    const char* name;
    double M_Et, w_max;
    const char* stressLine;
    bool stressOk;
    const char* widthLine;
    bool widthOk;
  } const cases[] = {
      {"default", 400, 0.3, "σ s  = 189.9 ≤ 0,8×f yk  = 400.0 MPa        Korras!", true,
       "w k  = 0.222 ≤ w max  = 0.300 mm        Korras!", true},
      {"X0/XC1 limit", 400, 0.4, "σ s  = 189.9 ≤ 0,8×f yk  = 400.0 MPa        Korras!", true,
       "w k  = 0.222 ≤ w max  = 0.400 mm        Korras!", true},
      {"tight limit", 400, 0.2, "σ s  = 189.9 ≤ 0,8×f yk  = 400.0 MPa        Korras!", true,
       "w k  = 0.222 > w max  = 0.200 mm       Ei rahulda!", false},
      // σ_s = 189.893·900/400 = 427.26 > 400; w_k = 427.26/200000·(1 − 46.718/427.26)·309.791
      // = 2.1363e-3·0.89066·309.791 = 0.589
      {"overstressed", 900, 0.3, "σ s  = 427.3 > 0,8×f yk  = 400.0 MPa       Ei rahulda!", false,
       "w k  = 0.589 > w max  = 0.300 mm       Ei rahulda!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc = CracksOnly();
    doc.m_MEt = c.M_Et;
    doc.m_wMax = c.w_max;
    const RecordedPass r = RecordPass(doc);
    const std::vector<std::string> lines = blocktest::BodyTextLines(r);
    // Each verdict follows the row it checks; the stress's after the words
    // that say which moment it is checked under.
    const auto at = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    ASSERT_LT(at(c.stressLine), static_cast<long>(lines.size()));
    EXPECT_EQ(lines[at(c.stressLine) - 2].rfind("σ s  = 6.06×", 0), 0u);
    EXPECT_EQ(lines[at(c.stressLine) - 1].rfind("Normkoormuse paindemomenti M Ek  ei ole antud", 0),
              0u);
    ASSERT_LT(at(c.widthLine), static_cast<long>(lines.size()));
    EXPECT_EQ(lines[at(c.widthLine) - 1].rfind("w k  = (", 0), 0u);

    // The three verdict lines, in report order, each wholly red when it fails;
    // the minimum crack steel passes in every case.
    auto verdicts = blocktest::LinesWith(r.list, "Korras!");
    for (auto& line : blocktest::LinesWith(r.list, "Ei rahulda!")) verdicts.push_back(line);
    // The summary of checks repeats the verdicts; only the block's own count here.
    const int summaryY = blocktest::LineWith(r.list, "KONTROLLIDE KOKKUVÕTE").at(0).text.lineY;
    std::erase_if(verdicts, [&](const auto& line) { return line[0].text.lineY > summaryY; });
    ASSERT_EQ(verdicts.size(), 3u);
    std::sort(verdicts.begin(), verdicts.end(),
              [](const auto& a, const auto& b) { return a[0].text.lineY < b[0].text.lineY; });
    EXPECT_TRUE(blocktest::AllInColor(verdicts[0], c.stressOk ? kBlack : kRed));
    EXPECT_TRUE(blocktest::AllInColor(verdicts[1], c.widthOk ? kBlack : kRed));
    EXPECT_TRUE(blocktest::AllInColor(verdicts[2], kBlack));
    for (const auto& verdict : verdicts) EXPECT_TRUE(blocktest::AllBold(verdict));

    ASSERT_EQ(r.checks.size(), 3u);
    const CheckRecord& s = r.checks[0];
    EXPECT_EQ(s.block, "cracks");
    EXPECT_EQ(s.name, "sigma_s");
    EXPECT_EQ(s.clause, "7.2(5)");
    EXPECT_DOUBLE_EQ(s.R_d, 400);
    EXPECT_EQ(s.passed, c.stressOk);
    const CheckRecord& w = r.checks[1];
    EXPECT_EQ(w.block, "cracks");
    EXPECT_EQ(w.name, "w_k");
    EXPECT_DOUBLE_EQ(w.R_d, c.w_max);
    EXPECT_EQ(w.unit, "mm");
    EXPECT_EQ(w.passed, c.widthOk);
  }
}
