#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/RequiredSteel.h"
#include "support/BlockLines.h"

using namespace blocktest;

namespace {

CVELMORDoc Project(double M_Ed, double compressionGap = 0) {
  CVELMORDoc doc;
  doc.m_MEd = M_Ed;
  doc.m_compression[1].clearGap = compressionGap;
  return doc;
}

// The T-section of the web-case examples: b_f 1200, h_f 150, b_w 300 and
// h = 762, so d = 762 - 62 = 700 and d' = 56 with the default bars.
CVELMORDoc TSection(double M_Ed, double compressionGap = 0) {
  CVELMORDoc doc = Project(M_Ed, compressionGap);
  doc.m_bf = 1200;
  doc.m_hf = 150;
  doc.m_bw = 300;
  doc.m_hw = 612;
  return doc;
}

CVELMORDoc RequiredOnly(CVELMORDoc doc) {
  doc.m_showRequiredSteel = 1;
  return doc;
}

RequiredSteelResult Compute(const CVELMORDoc& doc) {
  return ComputeRequiredSteel(FillWorkingValues(doc));
}

// Shared hand values: f_cd = 20 MPa, f_yd = 434.78 MPa;
// K_bal = (1/1.5)·0.8·0.45·(1 - 0.18) = 0.1968;
// d_piir = (1 - 500/(1.15·200000·0.0035))·0.45 = 0.1705.
// Rectangle 600 × 900, d = 838: M_bal = 0.1968·30·600·838²/10⁶ = 2487.63 kNm,
// concrete share M_bal·10⁶·1.15/(500·838·0.82) = 8326.4 mm².
// T-section, d = 700: M_f = 20·1200·150·(700 - 75)/10⁶ = 2250 kNm;
// M_bal = (0.1968·30·300·700² + 20·150·900·625)/10⁶ = 2555.39 kNm;
// balanced zone (0.8·0.45·700·300 + 150·900)·20·1.15/500 = 9687.6 mm².
struct Case {
  const char* name;
  CVELMORDoc doc;
  RequiredSteelCase which;
  double A_s2_req, A_s_req;
  bool checkCompression;  // A_s2_req is printed in this branch
};

}  // namespace

TEST(RequiredSteel, ConcreteAboveC50DesignsWithItsStressBlock) {
  // C70/85 (3.1.7(3), Table 3.1): λ = 0.75, η = 0.90, ε_cu3 = 0.002656, ξ_bal 0.35.
  // K_bal = (1/1.5)·0.9·0.75·0.35·(1 - 0.375·0.35) = 0.136828;
  // d_piir = (1 - 500/(1.15·200000·0.002656))·0.35 = 0.0635.
  struct C70Case {
    const char* name;
    CVELMORDoc doc;
    RequiredSteelCase which;
    double A_s2_req, A_s_req;
    bool checkCompression;
  };
  const auto c70 = [](CVELMORDoc doc) {
    doc.m_fck = 70;
    return doc;
  };
  using enum RequiredSteelCase;
  const C70Case cases[] = {
      // K = 500·10⁶/(70·600·838²) = 0.016952; z = (0.5 + √(0.25 - 0.016952·1.5/(2·0.9)))
      // ·838 = 825.99; A_s = 1.15·500·10⁶/(500·825.99)
      {"rectangle, M_Ed 500", c70(Project(500)), Rectangular, 0, 1392.3, false},
      // K = 0.16952 > K_bal; M_bal = 0.136828·70·600·838²/10⁶ = 4035.64; d'/d = 0.0668 >
      // d_piir: x_bal = trunc(293.3) = 293, σ_sc = 200000·237·0.002656/293 = 429.67;
      // A'_s = 964.36·10⁶/(782·429.67) = 2870.1;
      // A_s = 4035.64·10⁶·1.15/(500·838·0.86875) + 2870.1·1.15·429.67/500 = 12749.7 + 2836.4
      {"rectangle, M_Ed 5000", c70(Project(5000)), Rectangular, 2870.1, 15586.1, true},
      // M_f = 0.9·70/1.5·1200·150·625/10⁶ = 4725 < 4800; s_bal = 0.75·0.35·700 = 183.75;
      // M_bal = (0.136828·70·300·700² + 42·150·900·625)/10⁶ = 4951.7 > 4800:
      // A_s = (4800·10⁶ + 42·183.75·300·(91.875 - 75))·1.15/(625·500)
      {"T-section, web, M_Ed 4800", c70(TSection(4800)), Web, 0, 17807.8, false},
      // d'/d = 0.08 > d_piir: x_bal = 244, σ_sc = 200000·188·0.002656/244 = 409.29;
      // A'_s = 1048.29·10⁶/(644·409.29) = 3977.1; zone (183.75·300 + 150·900)·42·1.15/500
      // = 18366.1, A_s = 18366.1 + 3977.1·1.15·409.29/500
      {"T-section, web, M_Ed 6000", c70(TSection(6000)), Web, 3977.1, 22110.0, true},
  };
  for (const C70Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RequiredSteelResult r = Compute(c.doc);
    EXPECT_EQ(r.which, c.which);
    EXPECT_NEAR(r.K_bal, 0.136828, 1e-6);
    EXPECT_NEAR(r.d_piir, 0.063528, 1e-6);
    if (c.checkCompression) {
      EXPECT_NEAR(r.A_s2_req, c.A_s2_req, 0.1);
    }
    EXPECT_NEAR(r.A_s_req, c.A_s_req, 0.1);
  }

  // The formulas write the factors they use where C50/60 and below write
  // 0,8, 0,4 and 0,0035, and η beside α_cc.
  const struct {
    CVELMORDoc doc;
    const char* line;
  } printed[] = {
      {c70(Project(500)),
       "K bal  = α cc  / γ c × 0,9×0,75×(1 - 0,375× ξ bal )×ξ bal  = "
       "1.00 / 1.50×0,9×0,75×(1-0,375×0.35)×0.35  = 0.137 "},
      {c70(Project(500)),
       "z = d×(0,5+(0,25-K×γ c / (2×0,9×α cc) 0,5) = 838.0× (0,5+(0,25-0.017×1.50/ "
       "(2×0,9×1.00)0,5) = 826.0 mm"},
      {c70(Project(5000)),
       "Survearmatuuri voolavuse piir d piir  = ξ bal ×(1-f yk,a  / (γa ×E a ×0,002656)) = "
       "0.35×(1 - 500 / 1.15×200000×0,002656)) = 0.064"},
      {c70(Project(5000)),
       "A s  = M bal × γa  / (f yk,a ×d×(1-0,375×ξ bal )) + A's ×γ a ×σ sc,a  / f yk,a "},
      {c70(TSection(6000)),
       "A s  = {0,75×ξ bal ×d×t w  + t f ×(b f  - t w )} × 0,9×α cc  / γ c ×f ck ×γ a  "
       "/ f yk,a  + A's ×γ a ×σ sc,a  / f yk,a "},
      {c70(TSection(4800)),
       "M bal  = K bal ×f ck×t w ×d² + 0,9×α cc / γ c×f ck×t f×(b f - t w)×(d - 0,5×t f )"},
  };
  for (const auto& c : printed)
    EXPECT_TRUE(HasLine(BodyTextLines(RecordPass(RequiredOnly(c.doc))), c.line)) << c.line;
}

TEST(RequiredSteel, HoggingMomentDesignsTheTopBars) {
  // M_Ed < 0 (6.1): the section upside down, a rectangle of the web's width at
  // the bottom face, the top bars as the chosen tension steel, |M_Ed| throughout.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> lines;
    bool ok;
  };
  CVELMORDoc tee = TSection(-700);
  tee.m_compression[1] = {20, 8, 0};
  const Case cases[] = {
      // d = 844, K = 300·10⁶/(30·600·844²) = 0.0234 < K_bal; z = (0.5 + √(0.25 -
      // 0.0234·0.75))·844 = 828.92; A_s = 1.15·300·10⁶/(500·828.92) = 832.4 > 4 Ø12
      {"default section, M_Ed = -300",
       Project(-300),
       {"VAJALIKU PAINDEARMATUURI ARVUTUS",
        "Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M Ed  = -300.0 kNm",
        "Vajaliku armatuuri pindala arvutus ",
        "EELDUSED:  ", "Arvutuslik paindempment M Ed = 300.00 kNm",
        "Tõmbearmatuuri kasuskõrgus d  = 844.00 mm", "Survearmatuuri kasuskõrgus d'  = 62.00 mm",
        "Tõmbearmatuuri valitud pindala A s  = 452.39 mm²",
        // the bending set-up leaves the six Ø24 out: 62 > x_0 = 20.49
        "Survearmatuuri valitud pindala A' s  = 0.00 mm²"},
       false},
      // T-section, the flange in tension: b_rect = b_w = 300, d = 762 - 60 = 702;
      // K = 700·10⁶/(30·300·702²) = 0.1578, z = 605.69; A_s = 1.15·700·10⁶/(500·605.69)
      // = 2658.1 > eight Ø20 = 2513.3
      {"T-section, M_Ed = -700",
       tee,
       {"Vajaliku armatuuri pindala arvutus ",
        "K  = M Ed  / (f ck×b×d²) =  10 6 ×700.0 / (30×300.0×702.0²) = 0.158",
        "A s,valik  = 2513.3 mm² <  A  s,vaja = 2658.1 mm²       Ei rahulda!"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(RequiredOnly(c.doc));
    const std::vector<std::string> lines = LinesFrom(r, "VAJALIKU");
    for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(lines, line)) << line;
    if (c.lines.size() > 3) {
      const std::vector<std::string> head(lines.begin(), lines.begin() + c.lines.size());
      EXPECT_EQ(head, c.lines);
    }
    EXPECT_TRUE(AllBold(LineWith(r.list, "Negatiivne paindemoment")));
    EXPECT_TRUE(
        AllInColor(LineWith(r.list, c.ok ? "Korras!" : "Ei rahulda!"), c.ok ? kBlack : kRed));
    EXPECT_EQ(r.checks.back().passed, c.ok);
  }
}

TEST(RequiredSteel, AtTheBalancedMomentBothWebFormulasAgree) {
  // M_Ed = M_bal prints DW2 but keeps the area of the compression-steel
  // branch with A'_s = 0: the balanced zone, 9687.6 mm², which is also what
  // moments about the flange centre give.
  CVELMORDoc doc = TSection(0);
  doc.m_MEd = Compute(TSection(3000)).M_bal;
  const RequiredSteelResult r = Compute(doc);
  ASSERT_EQ(r.which, RequiredSteelCase::Web);
  EXPECT_DOUBLE_EQ(r.A_s2_req, 0);
  EXPECT_NEAR(r.A_s_req, 9687.6, 0.05);
  const RequiredSteelResult& ws = r;
  const double aboutFlange =
      (ws.M_Ed * 1e6 + 20 * ws.s_bal * ws.b_w * (0.5 * ws.s_bal - 0.5 * ws.h_f)) * ws.gamma_s /
      ((ws.d - 0.5 * ws.h_f) * ws.f_yk);
  EXPECT_NEAR(aboutFlange, ws.A_s_req, 1e-6);
  EXPECT_TRUE(HasLine(BodyTextLines(RecordPass(RequiredOnly(doc))),
                      "M Ed  = 2555.4  < M bal  = 2555.4 \tSurvearmatuur pole vajalik! "));
}

TEST(RequiredSteel, DefaultProjectPrintsTheRectangularCase) {
  const RecordedPass r = RecordPass(RequiredOnly(CVELMORDoc{}));
  const std::vector<std::string> expected = {
      "VAJALIKU PAINDEARMATUURI ARVUTUS",
      "Vajaliku armatuuri pindala arvutus ",
      "EELDUSED:  ",
      "Arvutuslik paindempment M Ed = 500.00 kNm",
      "Tõmbearmatuuri kasuskõrgus d  = 838.00 mm",
      "Survearmatuuri kasuskõrgus d'  = 56.00 mm",
      "Tõmbearmatuuri valitud pindala A s  = 2714.34 mm²",
      "Survearmatuuri valitud pindala A' s  = 452.39 mm²",
      "ξ bal  = 0.45 ",
      "K bal  = α cc  / γ c × 0,8×(1 - 0,4× ξ bal )×ξ bal  = 1.00 / 1.50×0,8×(1-0,4×0.45)×0.45  "
      "= 0.197 ",
      "K  = M Ed  / (f ck×b×d²) =  10 6 ×500.0 / (30×600.0×838.0²) = 0.040",
      "M bal  = K bal ×f ck ×b×d² = 0.197× 30×600.0×838.00² / 10 6  = 2487.6 kNm ",
      "K bal  = 0.197  >  K   = 0.040 \tSurvearmatuur pole vajalik! ",
      "Tõmbearmatuuri vajalik pindala A s ",
      "z = d×(0,5+(0,25-K×γ c / (2×α cc) 0,5) = 838.0× (0,5+(0,25-0.040×1.50/ (2×1.00)0,5) = "
      "812.4 mm",
      "A s  = M Ed × γa  / (f yk,a ×z) = 10 6 ×500.0×1.15 / (500×812.4) = 1415.6 mm²",
      // about half of the chosen 2714.3 mm²
      "A s,valik  = 2714.3 mm²  >  A  s,vaja = 1415.6 mm²        Korras!",
  };
  EXPECT_EQ(LinesFrom(r, "VAJALIKU"), expected);
  EXPECT_TRUE(AllBold(LineWith(r.list, "Korras!")));
  EXPECT_TRUE(AllBold(LineWith(r.list, "VAJALIKU PAINDEARMATUURI ARVUTUS")));
  EXPECT_TRUE(LinesWith(r.list, "Survearmatuuri voolavuse piir d ").empty());  // no C1 here
  ASSERT_EQ(r.checks.size(), 1u);
  EXPECT_TRUE(r.checks[0].passed);
}

TEST(RequiredSteel, DeepCompressionBarsGiveTheNonYieldingBranch) {
  const RecordedPass r = RecordPass(RequiredOnly(Project(3000, 300)));
  const std::vector<std::string> lines = LinesFrom(r, "K bal  = 0.197  <  K ");
  const std::vector<std::string> expected = {
      "K bal  = 0.197  <  K   = 0.237 \tSurvearmatuur vajalik! ",
      "Survearmatuuri voolavuse piir d piir  = ξ bal ×(1-f yk,a  / (γa ×E a ×0,0035)) = "
      "0.45×(1 - 500 / 1.15×200000×0,0035)) = 0.170",
      "d' / d =0.425> d piir =0.170\tSurvearmatuur ei voola! ",  // 356/838
      "Survearmatuuri pinge σ sc,a  = 39.0 MPa",
      "Survearmatuuri vajalik pindala A' s ",
      "A' s  = (M Ed  - M bal ) / (σ sc,a ×(d-d')) = 10 6 ×3000.0 - 2487.6) / ( "
      "39×(838.000-356.000 "
      ")) = 27262.2 mm²",
      // H7 showed 0.00: the bending set-up left these bars out
      "A' s,valik  = 0.0 mm² <  A'  s,vaja = 27262.2 mm²       Ei rahulda!",
      "Tõmbearmatuuri vajalik pindala A s ",
      "A s  = M bal × γa  / (f yk,a ×d×(1-0,4×ξ bal )) + A's ×γ a ×σ sc,a  / f yk,a ",
      "A s  = 10 6 ×2487.6×1.15 / (500×838.0×(1-0,4×0.450)) +  27262.2×1.15×39.0 / 500.0 = "
      "10771.3 mm²",
      "A s,valik  = 2714.3 mm² <  A  s,vaja = 10771.3 mm²       Ei rahulda!",
  };
  EXPECT_EQ(lines, expected);
  for (const auto& verdict : LinesWith(r.list, "Ei rahulda!"))
    EXPECT_TRUE(AllInColor(verdict, kRed));
}

TEST(RequiredSteel, WebCaseLinesAndTheirOffsets) {
  {
    SCOPED_TRACE("M_Ed between M_f and M_bal");
    const RecordedPass r = RecordPass(RequiredOnly(TSection(2400)));
    const std::vector<std::string> expected = {
        "Vajaliku armatuuri pindala arvutus kui 0-joon T-tala seinas",
        "M bal  = K bal ×f ck×t w ×d² + α cc / γ c×f ck×t f×(b f - t w)×(d - 0,5×t f )",
        "M bal  = (0.197× 30×300.0×700.0²+1.00 / 1.5×30.0×150.0×(1200.0-300.0)×(700.0-0,5×150.0)) "
        "/ 10 6  = ",
        " = 2555.4 kNm ",
        "M Ed  = 2400.0  < M bal  = 2555.4 \tSurvearmatuur pole vajalik! ",
        "Tõmbearmatuuri vajalik pindala A s ",
        "A s  = γ a ×{M Ed  + α cc  / γ c xf ck×s×t w(0,5×s - 0,5×tf )} / (f yk,a ×(d - 0,5×t f ))",
        "As  = 1.15×{10 6 ×2400.0+1.00 / 1.50×30.0×252.0×300.0×(0,5×252.0 - 0,5×150.0)} / "
        "[500.0×(700.0 - 0,5×150.0)] =",
        "= 9115.8 mm²",
        "A s,valik  = 2714.3 mm² <  A  s,vaja = 9115.8 mm²       Ei rahulda!",
    };
    std::vector<std::string> lines = LinesFrom(r, "Vajaliku armatuuri");
    ASSERT_GT(lines.size(), 9u);
    lines.erase(lines.begin() + 1, lines.begin() + 9);  // EELDUSED and H3 to H9
    EXPECT_EQ(lines, expected);

    // W3 and WN3 start 125 and 150 left of where the line above ended.
    const std::vector<DrawnText> texts = DrawnTexts(r.list);
    auto endOfLine = [&](int lineY) {
      int end = 0;
      for (const DrawnText& t : texts)
        if (t.text.lineY == lineY) end = std::max(end, t.text.x + t.text.width);
      return end;
    };
    const auto w3 = LineWith(r.list, "2555.4 kNm ");
    const auto wn3 = LineWith(r.list, "9115.8 mm²");
    ASSERT_FALSE(w3.empty());
    ASSERT_FALSE(wn3.empty());
    EXPECT_EQ(w3[0].text.x, endOfLine(w3[0].text.lineY - 23) - 125);
    EXPECT_EQ(wn3[0].text.x, endOfLine(wn3[0].text.lineY - 23) - 150);
  }
  {
    SCOPED_TRACE("M_Ed above M_bal, compression steel yields");
    const RecordedPass r = RecordPass(RequiredOnly(TSection(3000)));
    const std::vector<std::string> lines = BodyTextLines(r);
    EXPECT_TRUE(HasLine(lines, "M Ed  = 3000.0  >  M bal  = 2555.4 \tSurvearmatuur vajalik! "));
    EXPECT_TRUE(HasLine(lines, "d' / d =0.080<= d piir =0.170\tSurvearmatuur voolab! "));
    EXPECT_TRUE(HasLine(lines,
                        "A s  = {0,8×0.45×700.0×300.0 + 150.0×(1200.0 - 300.0)}×1.00 / "
                        "1.50×30.0×1.15 / 500.00 + 1587.9 = 11275.5 mm²"));
  }
  {
    SCOPED_TRACE("compression steel does not yield: equilibrium with σ_sc");
    const RecordedPass r = RecordPass(RequiredOnly(TSection(3000, 300)));
    const std::vector<std::string> lines = BodyTextLines(r);
    EXPECT_TRUE(HasLine(lines,
                        "A s  = {0,8×ξ bal ×d×t w  + t f ×(b f  - t w )} × α cc  / γ c ×f ck ×γ a  "
                        "/ f yk,a  + A's ×γ a ×σ sc,a  / f yk,a "));
    // 9687.6 + 14185.7·1.15·91.1/500 = 12660 within the printed rounding
    EXPECT_TRUE(HasLine(lines,
                        "A s  = {0,8×0.45×700.0×300.0 + 150.0×(1200.0 - 300.0)}×1.00 / "
                        "1.50×30.0×1.15 / 500.00 + -14185.7×1.15×-91.1 / 500.0 = 12660.3 mm²"));
    // A'_s,req < 0 passes, and in the web case that "Korras!" is bold.
    EXPECT_TRUE(AllBold(LineWith(r.list, "Korras!")));
  }
}

TEST(RequiredSteel, FlangeCaseNonYieldingPassIsNormalWeight) {
  // b_f 1200, h_f 400, b_w 300, h = 900, d = 838: M_f = 20·1200·400·638/10⁶ =
  // 6124.8 ≥ 5500, M_bal = 0.1968·30·1200·838²/10⁶ = 4975.3 < 5500 (K 0.218).
  // d' = 456 > x_bal = 377: σ_sc = 200000·(377 - 456)·0.0035/377 = -146.7,
  // A'_s,req = 524.7·10⁶/(382·(-146.7)) = -9365 ≤ 0: V2 passes.
  CVELMORDoc doc = Project(5500, 400);
  doc.m_bf = 1200;
  doc.m_hf = 400;
  doc.m_bw = 300;
  doc.m_hw = 500;
  const RecordedPass r = RecordPass(RequiredOnly(doc));
  ASSERT_TRUE(HasLine(BodyTextLines(r),
                      "A' s,valik  = 0.0 mm²  >  A'  s,vaja = -9364.8 mm²        Korras!"));
  const auto v2 = LineWith(r.list, "Korras!");
  ASSERT_FALSE(v2.empty());
  for (const DrawnText& t : v2) {
    const bool verdictText = t.text.text == "        Korras!";
    EXPECT_EQ(t.font.weight, verdictText ? 400 : 700) << t.text.text;
  }
}

TEST(RequiredSteel, FailedVerdictOpeningAPageIsRedThroughout) {
  // Found layout: with the steel, bending and shear blocks before it, V2 of
  // this project (its compression bars left out, so A'_s,valik = 0) is the
  // first line of page 4.
  CVELMORDoc doc = Project(5000, 300);
  doc.m_showSteel = doc.m_showBending = doc.m_showShearConcrete = 1;
  const RecordedPass r = RecordPass(RequiredOnly(doc));
  const auto v2 = LineWith(r.list, " <  A' ");
  ASSERT_FALSE(v2.empty());
  ASSERT_EQ(v2[0].text.lineY, 3 * 1229 + 173);
  EXPECT_TRUE(AllInColor(v2, kRed));
  EXPECT_TRUE(AllInColor(LineWith(r.list, "Tõmbearmatuuri vajalik pindala A "), kBlack));
}

TEST(RequiredSteel, ZeroDivisorsPrintNonFiniteValuesWithoutCrashing) {
  struct Degenerate {
    const char* name;
    CVELMORDoc doc;
    const char* line;
  };
  CVELMORDoc noWidth;
  noWidth.m_bw = 0;  // the web guard clears h_w too: b_rect = 0, d = -62
  CVELMORDoc noBars;
  noBars.m_tension[1].barCount = 0;  // d = 0/0
  CVELMORDoc noBarsT = TSection(500);
  noBarsT.m_tension[1].barCount = 0;
  const Degenerate cases[] = {
      {"b_rect = 0", noWidth, "K  = M Ed  / (f ck×b×d²) =  10 6 ×500.0 / (30×0.0×-62.0²) = inf"},
      {"no tension bars", noBars, "A s,valik  = 0.0 mm² <  A  s,vaja = nan mm²       Ei rahulda!"},
      // M_f is not a number: the web case still prints, with its red verdict
      {"T-section without tension bars", noBarsT,
       "A s,valik  = 0.0 mm² <  A  s,vaja = nan mm²       Ei rahulda!"},
      // d' = d = 838: A'_s = 512.37·10⁶/(0·σ_sc). An area that is not a
      // finite number cannot be met: the row is red, like the tension row.
      {"d = d'", Project(3000, 782),
       "A' s,valik  = 0.0 mm² <  A'  s,vaja = -inf mm²       Ei rahulda!"},
  };
  for (const Degenerate& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(RequiredOnly(c.doc));
    EXPECT_TRUE(HasLine(BodyTextLines(r), c.line));
  }
}
