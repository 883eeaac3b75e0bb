/*
 * Tests the report's beam deflection block in two ways: by calling ComputeDeflection on the
 * workspace from FillWorkingValues, and by running a full pass through RecordPass or
 * RecordPrinters and comparing its body lines, their x positions, colours, bold and check records.
 * The cases cover which set of rows is printed, chosen by comparing the cracking moment with the
 * self-weight moment and the total moment. They also cover the edge where these moments are
 * exactly equal, the full default text, the L/250 limit verdict, the indent of the numbers rows,
 * and inputs that leave values undefined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Creep.h"
#include "calc/Deflection.h"
#include "support/BlockLines.h"
#include "support/BodyLines.h"

namespace {

// Every test needs the deflection block switched on, because the block prints only when
// m_showDeflection is set; the other inputs keep their defaults unless the caller changes them.
CVELMORDoc DeflectionOnly(CVELMORDoc doc = {}) {
  doc.m_showDeflection = 1;
  return doc;
}

// A strength whose f_ctm = 0.3·f_ck^0.66667 is exactly 3 MPa: with E_s = E_cm
// the bars count (α_e − 1)·A = 0 in the uncracked section, so the default
// 600 × 900 rectangle then cracks at 3·600·900²/6 = 243 kNm, exactly the
// self-weight moment 0.54·25·12²/8 of the 12 m span.
double StrengthWithTensileStrengthThree() {
  // Starts where 0.3·f_ck^0.66667 equals 3 in exact arithmetic. Rounding can leave the result a
  // little off 3.0, so the loop below searches from here.
  double f_ck = std::pow(10.0, 1 / 0.66667);
  // Moves f_ck by one representable step at a time: up toward 100 while the strength is below 3,
  // down toward 0 while it is above. It stops on an exact 3.0 or after 200 steps.
  for (int i = 0; i < 200 && 0.3 * std::pow(f_ck, 0.66667) != 3.0; ++i)
    f_ck = std::nextafter(f_ck, 0.3 * std::pow(f_ck, 0.66667) < 3.0 ? 100.0 : 0.0);
  // The value may still miss 3.0 if the 200 steps run out, which is why
  // EqualMomentsPrintNeitherSet asserts f_ctm before relying on it.
  return f_ck;
}

}  // namespace

// The span alone moves the self-weight and total moments across M_cr = 258.4 kNm, so each case
// lands in a different pair of branches.
TEST(Deflection, CrackedAndUncrackedCases) {
  struct Case {
    double span;
    bool selfCracked, totalCracked;
  } const cases[] = {
      {8, false, false},  // 108 and 148 kNm below M_cr = 258.4: both I_red,L
      {12, false, true},  // 243 below, 333 above
      {14, true, true},   // 330.75 and 453.25 above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    CVELMORDoc doc;
    doc.m_span = c.span;
    // Only the computed flags are checked here; the printed rows are checked further down from a
    // separate recorded pass of the same document.
    const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
    EXPECT_EQ(v.selfWeight.cracked, c.selfCracked);
    EXPECT_EQ(v.selfWeight.uncracked, !c.selfCracked);
    EXPECT_EQ(v.total.cracked, c.totalCracked);
    EXPECT_EQ(v.total.uncracked, !c.totalCracked);
    // An uncracked set must use the long-term reduced inertia unchanged. The cracked I_eff is not
    // compared here because it mixes in the cracked inertia through ζ.
    if (!c.selfCracked) {
      EXPECT_DOUBLE_EQ(v.selfWeight.I_eff, v.I_red_L);
    }
    if (!c.totalCracked) {
      EXPECT_DOUBLE_EQ(v.total.I_eff, v.I_red_L);
    }

    // Each phrase below belongs to exactly one branch of one set: the "Kuna M cr >" rows are the
    // uncracked ones, and the squared ratio rows are the ζ formula of the cracked ones.
    const std::string text = RecordPass(DeflectionOnly(doc)).Text();
    EXPECT_EQ(text.find("Kuna M cr > M k,oma siis I cr ") != std::string::npos, !c.selfCracked);
    EXPECT_EQ(text.find("(M cr  / M k,oma )²") != std::string::npos, c.selfCracked);
    EXPECT_EQ(text.find("Kuna M cr > M k,oma+ M k,kasussiis") != std::string::npos,
              !c.totalCracked);
    EXPECT_EQ(text.find("(M cr  / (M k,oma  + M kasus))²") != std::string::npos, c.totalCracked);
  }
}

// Both branch tests are strict comparisons, so with M_cr exactly equal to the moment neither the
// cracked nor the uncracked flag is set.
TEST(Deflection, EqualMomentsPrintNeitherSet) {
  CVELMORDoc doc = DeflectionOnly();
  doc.m_fck = StrengthWithTensileStrengthThree();
  // With E_s = E_cm the bars add (α_e − 1)·A = 0 to the uncracked section, so M_cr depends on the
  // concrete rectangle alone.
  doc.m_Es = doc.m_Ecm;
  doc.m_liveLoad = 0;  // the total moment equals M_cr too
  const RecordedPass r = RecordPass(doc);
  // Guards the helper's search: without an exact 3.0 the moments would differ and the test would
  // pass through a branch instead.
  ASSERT_DOUBLE_EQ(r.results.ws.f_ctm, 3.0);
  const DeflectionValues v = ComputeDeflection(r.results.ws);
  // An exact equality is required, not a near one, since a difference of one rounding step would
  // already pick a branch.
  ASSERT_EQ(v.M_cr, v.M_k_oma);
  EXPECT_FALSE(v.selfWeight.cracked || v.selfWeight.uncracked);
  EXPECT_FALSE(v.total.cracked || v.total.uncracked);

  // The default block has 53 lines. Dropping the 3 self-weight rows and the 7 total-load rows
  // leaves 43.
  const std::vector<std::string> lines = BodyTexts(r);
  // Both headings, the blank line before the second, and no deflection rows.
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_EQ(lines[28], "OMAKAALUKOORMUSEST LÄBIPAINE");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE");
  // The limit is still checked, with the moment at cracking taken as cracked.
  // f_ck = 31.622 (f_cm 39.622): φ = 2.3848 (B.2), E_c,eff = 9749.4, α_e,L = 3.3848;
  // cracked x = 144.624, I_II = 5.0306e9; uncracked I_I = 3.7584e10; ζ = 1 − 0.5·1² = 0.5:
  // I = 1/(0.5/5.0306e9 + 0.5/3.7584e10) = 8.8735e9, w = 5e12·13.5·12⁴/(384·9749.4·8.8735e9)
  // = 42.13 mm; shrinkage ε_cs = 401.67e-6 adds 4.76 mm (7.21), with the same ζ.
  EXPECT_EQ(lines[32], "KAHANEMISEST LÄBIPAINE");
  // Only the row's start and its last 8 characters are fixed, so the middle numbers may round
  // differently without failing this test.
  EXPECT_EQ(lines[40].rfind("Kahanemisest w cs = ", 0), 0u);
  EXPECT_EQ(lines[40].substr(lines[40].size() - 8), "= 4.8 mm");
  EXPECT_EQ(lines[41], "Kokku w = w oma+kasu + w cs = 42.1 + 4.8 = 46.9 mm");
  EXPECT_EQ(lines[42], "w = 46.9 ≤ L/250 = 48.0 mm        Korras!");
  ASSERT_EQ(r.checks.size(), 1u);
  EXPECT_TRUE(r.checks[0].passed);
}

// The expected strings keep the block's exact spacing, including double spaces and trailing
// blanks, so any change to a row's format changes this list.
TEST(Deflection, DefaultBlockPrintsEveryRowInOrder) {
  // The numbers as worked in DefaultBeam, rounded as each row formats them.
  const std::vector<std::string> expected = {
      "",
      "",
      "TALA LÄBIPAINDE ARVUTUS",
      "",
      "ALGANDMED:",
      "Tala pikkus L  arv = 12.0 m",
      "Tala kasuskoormus q = 5.0 kN/m",
      "Tala ristlõike pindala A c = 540000.0 mm²",
      "Tala ristlõike ümbermõõt P c = 3000.0 mm",
      "Ristlõike raskuskeskme kaugus alt y c = 450.0 mm",
      "Ristlõike elastne inertsmoment I ycel = 36450000000.0 mm4",
      "Betooni survetugevus f ck = 30.0 MPa ",
      "Betooni mahukaal γ = 25.0kN/m3",
      "Betooni vanus raketise eemaldamisel t 0 = 14.0 päeva; suhteline niiskus RH = 50.0 %; "
      "h 0 = 2A c/P c = 360.0 mm",
      "Roometegur φ(∞,t 0) = φ RH x β(f cm) x β(t 0) = 1.636 x 2.725 x 0.557 = 2.484 ",
      "Betooni E c,eff  = E cm/ (1 + φ) = 33000.0 / (1+ 2.484) = 9471.3 MPa",
      "Armatuuri ja betooni elastsusmoodulite suhe α  = E a/ E cm = 200000.0 / 33000.0 = 6.1",
      "Betooniks redutseeritud pindala A red  = A c + α x (A tomme + A surve ) = 540000.0 + "
      "6.1x(2714.3 + 452.4 ) = 556025.5 mm²",
      " y 0,red = 442.0 mm",
      " x  surve = 458.0 mm",
      "Betooniks redutseeritud pinna inertsmoment I red = 38838034838.9 mm 4 ",
      "Betooniks redutseeritud pinna vastupanumoment W red = 87861501.8 mm 3 ",
      "Normaalpragu põhjustav M cr = f ctm x W red  = 2.9 x 87861501.8 / 10 6  = 254.5 kNm",
      "Pikaajalisel koormusel α e,L = E a/ E c,eff = 200000.0 / 9471.3 = 21.1;  I red,L = "
      "45569754265.4 mm 4 ",
      "Omakaalu normkoormusest p k,oma = γ  x A c  = 25.0 x 540000.0 / 10 6  = 13.5 kN/m",
      "Omakaalu normkoormusest M k,oma = p k,oma x L²/8 = 13.5 x 12.0 ²/8 = 243.0 kNm",
      "Normkasuskoormuse M k,kasu = q x L²/8 = 5.0 x 12.0 ²/8   = 90.0 kNm",
      "",
      "OMAKAALUKOORMUSEST LÄBIPAINE",
      "Kuna M cr > M k,oma siis I cr  = I red,L = 45569754265.4  mm 4 ",
      "Omakaalust w = 5xp k,oma xL 4  / (384xE c,eff xI cr ) =",
      "= 5x10 12x13.5 x12.0  4 / (384x9471.3 x 45569754265.4 ) = 8.4 mm ",
      "",
      "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE",
      "Tegurid β  1 = 1.0     β2 = 0.5",
      "Jaotustegur ζ = 1 - β 1 x β 2 x (M cr  / (M k,oma  + M kasus))² = 1 - 1.0 x 0.5x "
      "(254.5/ 333.0 )² = 0.708",
      "Survetsooni sügavus x surve =  306.5 mm",
      "Täispragunenud ristlõike I pragu =  22521414350.6 mm 4 ",
      "Peale prao teket 1/I cr = ζ/I pragu+(1-ζ)/I red,L = 0.708/22521414351+0.292/45569754265; "
      "I cr = 26424371418 mm 4 ",
      "Omakaalust+kasuskoormusest w = 5x(p k,oma + p kasus ) xL 4  / (384xE c,eff xI cr ) = ",
      " = 5x10 12x18.5 x12.0  4 / (384x9471.3 x 26424371418.0 ) = 20.0 mm ",
      "",
      "KAHANEMISEST LÄBIPAINE",
      "Kuivamiskahanemine ε cd = k h x ε cd,0 = 0.735 x 482.2×10-6 = 354.4×10-6",
      "Autogeenne kahanemine ε ca = 2,5 x (f ck - 10) x 10-6 = 50.0×10-6",
      "Kahanemisdeformatsioon ε cs = ε cd + ε ca = 404.4×10-6",
      "Kahanemiskõverus 1/r cs = ε cs x α e,L x S / I                 "
      "EVS-EN 1992-1-1:2007  avaldis (7.21) ",
      "Pragunemata 1/r cs,I = 404.4×10-6 x 21.12 x 782598 / 45569754265 = 0.1467×10-6 1/mm",
      "Pragunenud 1/r cs,II = 404.4×10-6 x 21.12 x 1329323 / 22521414351 = 0.5041×10-6 1/mm",
      "1/r cs = ζ x 1/r cs,II + (1-ζ) x 1/r cs,I = 0.708 x 0.5041×10-6 + 0.292 x 0.1467×10-6 = "
      "0.3997×10-6 1/mm",
      "Kahanemisest w cs = 1/r cs x L²/8 = 0.3997×10-6 x 12000 ²/8 = 7.2 mm",
      "Kokku w = w oma+kasu + w cs = 20.0 + 7.2 = 27.2 mm",
      "w = 27.2 ≤ L/250 = 48.0 mm        Korras!",
  };
  const RecordedPass r = RecordPass(DeflectionOnly());
  const std::vector<BodyLine> lines = BodyLines(r);
  EXPECT_EQ(BodyTexts(r), expected);
  // The numbers lines of the deflections are indented by 100.
  ASSERT_EQ(lines.size(), expected.size());
  EXPECT_EQ(lines[30].x, 50);
  EXPECT_EQ(lines[31].x, 150);
  EXPECT_EQ(lines[40].x, 150);
  EXPECT_EQ(lines.back().x, 50);
  // One verdict, the limit of the total deflection.
  ASSERT_EQ(r.checks.size(), 1u);
  EXPECT_EQ(r.checks[0].name, "w");
  EXPECT_TRUE(r.checks[0].passed);
}

// Live load and span are varied from the default beam. The last three body lines are always the
// shrinkage deflection, the total and the verdict.
TEST(Deflection, SpanOver250FailsInRed) {
  struct Case {
    double liveLoad, span;
    bool passed;
    const char* shrinkage;  // the end of the shrinkage deflection's row
    const char* line;
  } const cases[] = {
      // 19.96 + 7.20 mm of shrinkage, worked in DefaultBeam.
      {5, 12, true, "= 7.2 mm", "w = 27.2 ≤ L/250 = 48.0 mm        Korras!"},
      // M = 243 + 30·12²/8 = 783 kNm, ζ = 1 − 0.5·(254.491/783)² = 0.947181,
      // 1/I = 0.947181/2.25214e10 + 0.052819/4.55698e10: I = 2.31396e10;
      // w = 5e12·43.5·12⁴ / (384·9471.26·2.31396e10) = 53.59 mm; (7.21), (7.18):
      // 1/r_cs = 0.947181·5.04103e-7 + 0.052819·1.46672e-7 = 4.85223e-7, ·12000²/8 = 8.73 mm.
      {30, 12, false, "= 8.7 mm", "w = 62.3 > L/250 = 48.0 mm       Ei rahulda!"},
      // M = 330.75 + 5·14²/8 = 453.25 kNm, ζ = 0.842370, I = 2.44725e10;
      // w = 5e12·18.5·14⁴ / (384·9471.26·2.44725e10) = 39.92 mm;
      // 1/r_cs = 0.84237·5.04103e-7 + 0.15763·1.46672e-7 = 4.47758e-7, ·14000²/8 = 10.97 mm.
      {5, 14, true, "= 11.0 mm", "w = 50.9 ≤ L/250 = 56.0 mm        Korras!"},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc = DeflectionOnly();
    doc.m_liveLoad = c.liveLoad;
    doc.m_span = c.span;
    const RecordedPass r = RecordPass(doc);
    const std::vector<std::string> lines = BodyTexts(r);
    ASSERT_GE(lines.size(), 3u);
    // The shrinkage row is located by its position from the end, because the rows before it change
    // in number with the cracked branch.
    const std::string& shrinkage = lines[lines.size() - 3];
    EXPECT_EQ(shrinkage.rfind("Kahanemisest w cs = ", 0), 0u);
    // Compares only the row's ending, the rounded w_cs, against the value worked in the comment
    // for each case.
    EXPECT_EQ(shrinkage.substr(shrinkage.size() - std::string(c.shrinkage).size()), c.shrinkage);
    EXPECT_EQ(lines.back(), c.line);
    const auto verdict = blocktest::LineWith(r.list, c.passed ? "Korras!" : "Ei rahulda!");
    EXPECT_TRUE(blocktest::AllInColor(verdict, c.passed ? kBlack : kRed)) << c.line;
    EXPECT_TRUE(blocktest::AllBold(verdict)) << c.line;
    ASSERT_EQ(r.checks.size(), 1u);
    EXPECT_EQ(r.checks[0].passed, c.passed) << c.line;
    // The limit R_d is span·1000/250 mm, so 12 m gives 48 mm and 14 m gives 56 mm.
    EXPECT_DOUBLE_EQ(r.checks[0].R_d, c.span * 4);  // span/250 in mm
  }
}

TEST(Deflection, CrackedSelfWeightRowsAndIndent) {
  CVELMORDoc doc = DeflectionOnly();
  doc.m_span = 14;
  const std::vector<BodyLine> lines = BodyLines(RecordPass(doc));
  // At 14 m the self-weight set is cracked and prints five rows in place of the single "Kuna" row,
  // so the block grows from 53 lines to 57.
  ASSERT_EQ(lines.size(), 57u);
  EXPECT_EQ(lines[28].text, "OMAKAALUKOORMUSEST LÄBIPAINE");
  EXPECT_EQ(lines[29].text, "Tegurid β  1 = 1.0     β2 = 0.5");
  EXPECT_EQ(lines[30].text.rfind("Jaotustegur ζ = 1 - β 1 x β 2 x (M cr  / M k,oma )² = 1 - 1.0 x "
                                 "0.5x (254.5/ 330.8 )² = ",
                                 0),
            0u);
  EXPECT_EQ(lines[33].text.rfind("Peale prao teket 1/I cr = ", 0), 0u);
  EXPECT_EQ(lines[34].text, "Omakaalust w = 5xp k,oma xL 4  / (384xE c,eff xI cr ) =");
  EXPECT_EQ(lines[35].text.rfind("= 5x10 12x13.5 x14.0  4 / (384x9471.3 x ", 0), 0u);
  EXPECT_EQ(lines[35].x, 150);
  EXPECT_EQ(lines[37].text, "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE");
}

// Each document breaks one input (no modulus, striking age 0 or below, no section width, no
// tension steel) to show the block still prints its rows through to the verdict.
TEST(Deflection, MissingInputsStillPrintEveryRow) {
  CVELMORDoc noModulus = DeflectionOnly();
  noModulus.m_Ecm = 0;
  CVELMORDoc notStruck = DeflectionOnly();
  // Age zero would put ln 0 into β(t_0). The check at the end shows it is treated as one day, as
  // −5 is.
  notStruck.m_ageAtStriking = 0;  // ln 0
  CVELMORDoc negativeAge = DeflectionOnly();
  negativeAge.m_ageAtStriking = -5;
  CVELMORDoc noSection = DeflectionOnly();
  noSection.m_bw = noSection.m_bf = 0;
  CVELMORDoc noSteel = DeflectionOnly();
  noSteel.m_tension[1] = {0, 0, 0};

  for (const CVELMORDoc& doc : {noModulus, notStruck, negativeAge, noSection, noSteel}) {
    const RecordedPass r = RecordPrinters(doc);
    const std::vector<std::string> lines = BodyTexts(r);
    ASSERT_GE(lines.size(), 33u);
    EXPECT_EQ(lines[26].rfind("Normkasuskoormuse M k,kasu", 0), 0u);
    EXPECT_EQ(lines[28], "OMAKAALUKOORMUSEST LÄBIPAINE");
    // The verdict row still closes the block even when its numbers are not finite, and exactly one
    // check record is kept.
    EXPECT_EQ(lines.back().rfind("w = ", 0), 0u);
    ASSERT_EQ(r.checks.size(), 1u);
  }
  // Striking at 0 or −5 days counts as one day: β(t_0) = 1/1.1 (B.5), and
  // φ = 1.636404·2.725320·0.909091 = 4.054296.
  for (const CVELMORDoc& doc : {notStruck, negativeAge})
    EXPECT_NE(RecordPrinters(doc).Text().find("= 1.636 x 2.725 x 0.909 = 4.054 \n"),
              std::string::npos);
  // No concrete modulus: no stiffness, and the limit is not met.
  EXPECT_FALSE(RecordPrinters(noModulus).checks.at(0).passed);
}
