#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/BodyLines.h"
#include "calc/CreepTable.h"
#include "calc/Deflection.h"
#include "calc/WorkingValues.h"

namespace {

CVELMORDoc DeflectionOnly(CVELMORDoc doc = {}) {
  doc.m_showDeflection = 1;
  return doc;
}

// A strength whose f_ctm = 0.3·f_ck^0.66667 is exactly 3 MPa: with E_s = 0 the
// default 600 × 900 rectangle then cracks at 3·600·900²/6 = 243 kNm, exactly
// the self-weight moment 0.54·25·12²/8 of the 12 m span.
double StrengthWithTensileStrengthThree() {
  double f_ck = std::pow(10.0, 1 / 0.66667);
  for (int i = 0; i < 200 && 0.3 * std::pow(f_ck, 0.66667) != 3.0; ++i)
    f_ck = std::nextafter(f_ck, 0.3 * std::pow(f_ck, 0.66667) < 3.0 ? 100.0 : 0.0);
  return f_ck;
}

}  // namespace

TEST(Deflection, DefaultBeam) {
  const DeflectionValues v = ComputeDeflection(FillWorkingValues(CVELMORDoc{}));
  EXPECT_DOUBLE_EQ(v.A_c, 540000);
  EXPECT_DOUBLE_EQ(v.P_c, 3000);  // 2·900 + 2·600: no flange
  EXPECT_DOUBLE_EQ(v.y_c, 450);
  EXPECT_DOUBLE_EQ(v.I_c, 3.645e10);  // 600·900³/12
  EXPECT_DOUBLE_EQ(v.h_0, 360);       // 2·540000/3000
  // −1.66667e-6·360² + 0.008·360 + 6.5 = −0.21600 + 2.88 + 6.5
  EXPECT_NEAR(v.phi_h, 9.164, 1e-6);
  EXPECT_NEAR(v.phi_t, 1.532115, 1e-6);  // −0.801·ln 14 + 3.646
  // (9.164 − 14)·1.53212/(14 − 100) + 1.53212 = 0.08615 + 1.53212
  EXPECT_NEAR(v.phi_creep, 1.618270, 1e-6);
  EXPECT_NEAR(v.E_c_eff, 12603.74, 0.01);  // 33000 / 2.61827
  EXPECT_NEAR(v.A_red, 559192.28, 0.01);   // 540000 + 6.0606·(2714.34 + 452.39)
  EXPECT_NEAR(v.y_0_red, 440.517, 1e-3);
  EXPECT_NEAR(v.x_surve, 459.483, 1e-3);
  // 3.645e10 + 540000·9.483² + α·2714.34·378.52² + α·452.39·403.48²
  EXPECT_NEAR(v.I_red, 3.93018646e10, 1e3);
  EXPECT_NEAR(v.W_red, 8.921749e7, 10);  // I_red / 440.517
  EXPECT_NEAR(v.M_cr, 258.419, 1e-3);    // 2.8965·8.9217e7 / 1e6
  EXPECT_DOUBLE_EQ(v.p_k_oma, 13.5);     // 540000·25 / 1e6
  EXPECT_DOUBLE_EQ(v.M_k_oma, 243);      // 13.5·12²/8
  EXPECT_DOUBLE_EQ(v.M_k_kasu, 90);      // 5·12²/8
  EXPECT_NEAR(v.x_pragu, 185.927, 1e-3);
  // 600·x³/3 + α·2714.34·(x − 838)² + α·452.39·(x − 56)²
  EXPECT_NEAR(v.I_pragu, 8.32648864e9, 1e2);

  // Self weight: 258.4 > 243, uncracked.
  EXPECT_TRUE(v.selfWeight.uncracked);
  EXPECT_FALSE(v.selfWeight.cracked);
  EXPECT_DOUBLE_EQ(v.selfWeight.I_eff, v.I_red);
  // 5e12·13.5·12⁴ / (384·12603.74·3.93019e10)
  EXPECT_NEAR(v.selfWeight.w, 7.3584, 1e-4);

  // Self weight and imposed load: 333 > 258.4, cracked.
  EXPECT_TRUE(v.total.cracked);
  EXPECT_NEAR(v.total.zeta, 0.698887, 1e-6);  // 1 − 0.5·(258.419/333)²
  // 0.69889·8.32649e9 + 0.30111·3.93019e10
  EXPECT_NEAR(v.total.I_eff, 1.76535644e10, 1e3);
  EXPECT_NEAR(v.total.w, 22.4493, 1e-4);  // 5e12·18.5·12⁴ / (384·12603.74·1.76536e10)
}

TEST(Deflection, CreepFitByExactStrength) {
  // phi_h at h_0 = 360 mm: a·129600 + b·360 + c.
  struct Case {
    double f_ck, phi_h;
  } const cases[] = {
      {25, 6.3315},      // −0.486 + 2.88 + 3.9375
      {30, 9.164},       // −0.216 + 2.88 + 6.5
      {35, 9.321},       // −0.324 + 2.52 + 7.125
      {40, 11.9885005},  // −0.5940 + 4.0200 + 8.5625
      {45, 15.6559995},  // −0.8640 + 5.5200 + 11
      {32, 0},           // no fit
      {30.0001, 0},      // matched exactly, not rounded
  };
  for (const Case& c : cases) EXPECT_NEAR(CreepOfSize(c.f_ck, 360), c.phi_h, 1e-6) << c.f_ck;
}

TEST(Deflection, CreepByAgeAtStriking) {
  struct Case {
    double t, phi_t;
  } const cases[] = {
      {3, 3.363196},   // −1.871·ln 3 + 5.4187: 3 still uses the first line
      {5, 2.738046},   // −1.203·ln 5 + 4.6742
      {10, 1.904190},  // −1.203·ln 10 + 4.6742: 10 still uses the second line
      {14, 1.532115},  // −0.801·ln 14 + 3.646
  };
  for (const Case& c : cases) EXPECT_NEAR(CreepOfAge(c.t), c.phi_t, 1e-6) << c.t;

  // 99 days still uses the formula: (9.164 − 99)·φ_t/(−1) + φ_t = 90.836·φ_t.
  const double phi_t99 = CreepOfAge(99);
  EXPECT_NEAR(phi_t99, -0.034690, 1e-6);  // −0.801·ln 99 + 3.646
  EXPECT_NEAR(CreepCoefficient(9.164, phi_t99, 99), 90.836 * phi_t99, 1e-9);
  EXPECT_DOUBLE_EQ(CreepCoefficient(9.164, CreepOfAge(100), 100), 0);
  EXPECT_DOUBLE_EQ(CreepCoefficient(9.164, CreepOfAge(365), 365), 0);

  // Without a fit: φ_t·(1 − t/(t − 100)) = 1.532115·(1 + 14/86).
  CVELMORDoc doc;
  doc.m_fck = 32;
  EXPECT_NEAR(ComputeDeflection(FillWorkingValues(doc)).phi_creep, 1.781529, 1e-6);
  // From 100 days on E_c,eff is E_cm.
  doc.m_ageAtStriking = 100;
  EXPECT_DOUBLE_EQ(ComputeDeflection(FillWorkingValues(doc)).E_c_eff, 33000);
}

TEST(Deflection, FlangedSectionValues) {
  // Flange 1500 × 200 on a 300 × 700 web, 6 Ø24 at d = 838, 4 Ø12 at 56.
  CVELMORDoc doc;
  doc.m_bf = 1500;
  doc.m_hf = 200;
  doc.m_bw = 300;
  doc.m_hw = 700;
  const CalcWorkspace ws = FillWorkingValues(doc);
  const DeflectionValues v = ComputeDeflection(ws);
  EXPECT_DOUBLE_EQ(v.A_c, 510000);  // 300000 + 210000
  EXPECT_DOUBLE_EQ(v.P_c, 4800);    // 2·1500 + 2·200 + 2·700
  // (300000·800 + 210000·350) / 510000
  EXPECT_NEAR(v.y_c, 614.7059, 1e-4);
  // Cracked axis within the flange: 1500·x²/2 + α·452.39·(x − 56) = α·2714.34·(838 − x).
  EXPECT_LE(v.x_pragu, 200);
  EXPECT_NEAR(1500 * v.x_pragu * v.x_pragu / 2 + v.alpha_e * ws.A_s2 * (v.x_pragu - 56),
              v.alpha_e * ws.A_s * (838 - v.x_pragu), 1e-3);
  const double steel = v.alpha_e * ws.A_s * std::pow(v.x_pragu - 838, 2) +
                       v.alpha_e * ws.A_s2 * std::pow(v.x_pragu - 56, 2);
  EXPECT_NEAR(v.I_pragu, 1500 * std::pow(v.x_pragu, 3) / 3 + steel, 1);

  // A narrow flange puts the axis in the web: first moments balance on the T.
  doc.m_bf = 400;
  doc.m_hf = 60;
  const CalcWorkspace narrow = FillWorkingValues(doc);
  const DeflectionValues n = ComputeDeflection(narrow);
  const double x = n.x_pragu;
  EXPECT_GT(x, 60);
  EXPECT_NEAR(
      400 * 60 * (x - 30) + 300 * (x - 60) * (x - 60) / 2 + n.alpha_e * narrow.A_s2 * (x - 56),
      n.alpha_e * narrow.A_s * (narrow.d - x), 1e-2);
}

TEST(Deflection, CrackedAndUncrackedCases) {
  struct Case {
    double span;
    bool selfCracked, totalCracked;
  } const cases[] = {
      {8, false, false},  // 108 and 148 kNm below M_cr = 258.4: both I_red
      {12, false, true},  // 243 below, 333 above
      {14, true, true},   // 330.75 and 453.25 above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    CVELMORDoc doc;
    doc.m_span = c.span;
    const DeflectionValues v = ComputeDeflection(FillWorkingValues(doc));
    EXPECT_EQ(v.selfWeight.cracked, c.selfCracked);
    EXPECT_EQ(v.selfWeight.uncracked, !c.selfCracked);
    EXPECT_EQ(v.total.cracked, c.totalCracked);
    EXPECT_EQ(v.total.uncracked, !c.totalCracked);
    if (!c.selfCracked) {
      EXPECT_DOUBLE_EQ(v.selfWeight.I_eff, v.I_red);
    }
    if (!c.totalCracked) {
      EXPECT_DOUBLE_EQ(v.total.I_eff, v.I_red);
    }

    const std::string text = RecordPass(DeflectionOnly(doc)).Text();
    EXPECT_EQ(text.find("Kuna M cr > M k,oma siis I cr ") != std::string::npos, !c.selfCracked);
    EXPECT_EQ(text.find("(M cr  / M k,oma )²") != std::string::npos, c.selfCracked);
    EXPECT_EQ(text.find("Kuna M cr > M k,oma+ M k,kasussiis") != std::string::npos,
              !c.totalCracked);
    EXPECT_EQ(text.find("(M cr  / (M k,oma  + M kasus))²") != std::string::npos, c.totalCracked);
  }
}

TEST(Deflection, EqualMomentsPrintNeitherSet) {
  CVELMORDoc doc = DeflectionOnly();
  doc.m_fck = StrengthWithTensileStrengthThree();
  doc.m_Es = 0;
  doc.m_liveLoad = 0;  // the total moment equals M_cr too
  const RecordedPass r = RecordPass(doc);
  ASSERT_DOUBLE_EQ(r.pass.ws.f_ctm, 3.0);
  const DeflectionValues v = ComputeDeflection(r.pass.ws);
  ASSERT_EQ(v.M_cr, v.M_k_oma);
  EXPECT_FALSE(v.selfWeight.cracked || v.selfWeight.uncracked);
  EXPECT_FALSE(v.total.cracked || v.total.uncracked);

  const std::vector<std::string> lines = BodyTexts(r);
  // Both headings, the blank line before the second, and nothing else.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[27], "OMAKAALUKOORMUSEST LÄBIPAINE");
  EXPECT_EQ(lines[28], "");
  EXPECT_EQ(lines[29], "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE");
}

TEST(Deflection, DefaultBlockPrintsEveryRowInOrder) {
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
      "Betooni vanus raketise eemaldamisel = 14.0 päeva ",
      "Roometegur φ = 1.618 ",
      "Betooni E c,eff  = E cm/ (1 + φ) = 33000.0 / (1+ 1.618) = 12603.7 MPa",
      "Armatuuri ja betooni elastsusmoodulite suhe α  = E a/ E cm = 200000.0 / 33000.0 = 6.1",
      "Betooniks redutseeritud pindala A red  = A c + α x (A tomme + A surve ) = 540000.0 + "
      "6.1x(2714.3 + 452.4 ) = 559192.3 mm²",
      " y 0,red = 440.5 mm",
      " x  surve = 459.5 mm",
      "Betooniks redutseeritud pinna inertsmoment I red = 39301864624.9 mm 4 ",
      "Betooniks redutseeritud pinna vastupanumoment W red = 89217491.5 mm 3 ",
      "Normaalpragu põhjustav M cr = f ctm x W red  = 2.9 x 89217491.5 / 10 6  = 258.4 kNm",
      "Omakaalu normkoormusest p k,oma = γ  x A c  = 25.0 x 540000.0 / 10 6  = 13.5 kN/m",
      "Omakaalu normkoormusest M k,oma = p k,oma x L²/8 = 13.5 x 12.0 ²/8 = 243.0 kNm",
      "Normkasuskoormuse M k,kasu = q x L²/8 = 5.0 x 12.0 ²/8   = 90.0 kNm",
      "",
      "OMAKAALUKOORMUSEST LÄBIPAINE",
      "Kuna M cr > M k,oma siis I cr  = I red = 39301864624.9  mm 4 ",
      "Omakaalust w = 5xp k,oma xL 4  / (384xE c,eff xI cr ) =",
      "= 5x10 12x13.5 x12.0  4 / (384x12603.7 x 39301864624.9 ) = 7.4 mm ",
      "",
      "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE",
      "Tegurid β  1 = 1.0     β2 = 0.5",
      "Jaotustegur ζ = 1 - β 1 x β 2 x (M cr  / (M k,oma  + M kasus))² = 1 - 1.0 x 0.5x "
      "(258.4/ 333.0 )² = 0.699",
      "Survetsooni sügavus x surve =  185.9 mm",
      "Täispragunenud ristlõike I pragu =  8326488644.4 mm 4 ",
      "Peale prao teket I cr = ζxI pragu+(1-ζ)xI red  =  0.699x 8326488644.4+(1- 0.699)x "
      "39301864624.9 =  17653564392.2 mm 4 ",
      "Omakaalust+kasuskoormusest w = 5x(p k,oma + p kasus ) xL 4  / (384xE c,eff xI cr ) = ",
      " = 5x10 12x18.5 x12.0  4 / (384x12603.7 x 17653564392.2 ) = 22.4 mm ",
  };
  const RecordedPass r = RecordPass(DeflectionOnly());
  const std::vector<BodyLine> lines = BodyLines(r);
  EXPECT_EQ(BodyTexts(r), expected);
  // The numbers lines of the deflections are indented by 100.
  ASSERT_EQ(lines.size(), expected.size());
  EXPECT_EQ(lines[29].x, 50);
  EXPECT_EQ(lines[30].x, 150);
  EXPECT_EQ(lines[39].x, 150);
}

TEST(Deflection, CrackedSelfWeightRowsAndIndent) {
  CVELMORDoc doc = DeflectionOnly();
  doc.m_span = 14;
  const std::vector<BodyLine> lines = BodyLines(RecordPass(doc));
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[27].text, "OMAKAALUKOORMUSEST LÄBIPAINE");
  EXPECT_EQ(lines[28].text, "Tegurid β  1 = 1.0     β2 = 0.5");
  EXPECT_EQ(lines[29].text.rfind("Jaotustegur ζ = 1 - β 1 x β 2 x (M cr  / M k,oma )² = 1 - 1.0 x "
                                 "0.5x (258.4/ 330.8 )² = ",
                                 0),
            0u);
  EXPECT_EQ(lines[32].text.rfind("Peale prao teket I cr = ", 0), 0u);
  EXPECT_EQ(lines[33].text, "Omakaalust w = 5xp k,oma xL 4  / (384xE c,eff xI cr ) =");
  EXPECT_EQ(lines[34].text.rfind("= 5x10 12x13.5 x14.0  4 / (384x12603.7 x ", 0), 0u);
  EXPECT_EQ(lines[34].x, 150);
  EXPECT_EQ(lines[36].text, "OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE");
}

TEST(Deflection, MissingInputsStillPrintEveryRow) {
  CVELMORDoc noModulus = DeflectionOnly();
  noModulus.m_Ecm = 0;
  CVELMORDoc notStruck = DeflectionOnly();
  notStruck.m_ageAtStriking = 0;  // ln 0
  CVELMORDoc negativeAge = DeflectionOnly();
  negativeAge.m_ageAtStriking = -5;
  CVELMORDoc noSection = DeflectionOnly();
  noSection.m_bw = noSection.m_bf = 0;
  CVELMORDoc noSteel = DeflectionOnly();
  noSteel.m_tension[1] = {0, 0, 0};

  for (const CVELMORDoc& doc : {noModulus, notStruck, negativeAge, noSection, noSteel}) {
    const std::vector<std::string> lines = BodyTexts(RecordPass(doc));
    ASSERT_GE(lines.size(), 30u);
    EXPECT_EQ(lines[25].rfind("Normkasuskoormuse M k,kasu", 0), 0u);
    EXPECT_EQ(lines[27], "OMAKAALUKOORMUSEST LÄBIPAINE");
  }
  EXPECT_NE(RecordPass(negativeAge).Text().find("Roometegur φ = nan \n"), std::string::npos);
}
