#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "report/BlockResults.h"
#include "support/BlockLines.h"
#include "support/SectionProjects.h"

using namespace blocktest;

namespace {

CVELMORDoc BendingOnly(CVELMORDoc doc) {
  doc.m_showBending = 1;
  return doc;
}

CVELMORDoc WithBars(int tensionBars, double topDiameter, double topBars, CVELMORDoc doc = {}) {
  doc.m_tension[1].barCount = tensionBars;
  doc.m_compression[1].diameter = topDiameter;
  doc.m_compression[1].barCount = topBars;
  return doc;
}

}  // namespace

TEST(BendingBlock, ConcreteAboveC50WorksWithItsStressBlock) {
  // C70/85 on the default section: η·f_cd = 0.9·70/1.5 = 42 MPa over λ·x = 0.75·x,
  // ε_cu3 = 0.002656 (E_s·ε_cu3 = 531.2 MPa). Without the top bars y_0 =
  // 1180148/(42·600) = 46.832, x_0 = 62.442 > d2 = 56, so they count:
  // 18900x² + (240309 - 1180148)·x - 240309·56 = 0 gives x = 61.336, y = 46.002,
  // σ_s2 = 531.2·5.336/61.336 = 46.2 MPa; M_Rd = (815.0·1180.15 - 33.0·20.90)/1000
  // = 961.1 kNm (with 0.8, 1.0 and 0.0035 it would be 964.1, bars ignored).
  CVELMORDoc doc = BendingOnly(CVELMORDoc{});
  doc.m_fck = 70;
  const RecordedPass r = RecordPass(doc);
  const std::vector<std::string> lines = LinesFrom(r, "PAINDEELEMENDI");
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[1],
            "Betooni survetsooni pingeplokk, f ck  > 50 MPa:  λ = 0.7500,  η = 0.900,  "
            "ε cu3  = 0.00266");
  EXPECT_TRUE(HasLine(
      lines,
      "Ristlõike deformatsioonide ε 0 - joone asukoht ilma survearmatuurita x  = 62.442 mm"));
  EXPECT_TRUE(HasLine(lines, "Plastne 0- joon  s  = 46.002 mm"));
  EXPECT_TRUE(
      HasLine(lines, "Survepinge σsc  = 46.2 MPa < f yd =434.783 MPa\t Survearmatuur ei voola!"));
  EXPECT_TRUE(HasLine(lines, "Betooni piirdeformatsioon ε cc  = 0.00266 "));
  EXPECT_TRUE(HasLine(lines, "M Rd = 961.1 kNm  >  M Ed = 500.0 kNm        Korras!"));

  // C50/60 is the last class of the ordinary block: no such row.
  doc.m_fck = 50;
  EXPECT_TRUE(LinesWith(RecordPass(doc).list, "pingeplokk").empty());
}

TEST(BendingBlock, DefaultProjectPrintsEveryRowOfTheCompressionSteelForm) {
  const RecordedPass r = RecordPass(BendingOnly(CVELMORDoc{}));
  const std::vector<std::string> expected = {
      "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS   ",
      "Tõmbearmatuuri kasuskõrgus d  = 838.00 mm",  // 900 - 40 - 10 - 12
      "Survearmatuuri kasuskõrgus d'  = 56.00 mm",  // 40 + 10 + 6
      "Tõmbearmatuuri pindala A s  = 2714.34 mm²",
      "Ristlõike deformatsioonide ε 0 - joone asukoht ilma survearmatuurita x  = 122.932 mm",
      "Survearmatuuri pindala A' s  = 452.39 mm²",
      // the forces in balance: x = 107.18, y = 0.8·x (see PlasticResistanceOfTheSectionFamilies)
      "Plastne 0- joon  s  = 85.744 mm",
      "Betooni survetsooni raskuskeskme kaugus ristlõike pealt s z",
      // y > h_f = 0: the flanged form, which reduces to y/2 = 42.872
      "s z = [s×t w ×s/2 + t f ×(b f  - tw )×t f /2 ] / [s×t w  + t f ×(b f  - t w )]",
      "s z  = [85.744×600.0×85.7/2  + 0.0×(0.0 - 600.0)× 0.0/2] / [85.7×600.0  + "
      "0.0×((0.0 - 600.0)] = 42.9 mm",
      "Betooni survetsooni raskuskese ülemisest servast s z  = 42.872 mm",
      // ε_s2 = 0.0035·(107.18 - 56)/107.18 = 0.0016713: 334.3 MPa < f_yd
      "Survepinge σsc  = 334.3 MPa < f yd =434.783 MPa\t Survearmatuur ei voola!",
      "Survejõud F sc  = A' s  × σ  sc ",
      "F sc  = 452.4 × 334.3 / 1000  = 151.2 kN",
      // one line left empty before a yielding steel's stress
      "Tõmbepinge σst  = 434.8 MPa >= f yd =434.8 MPa\t Tõmbearmatuur voolab!",
      "Tõmbearmatuuri deformatsioonε st  = 0.02387 ",  // 0.0035·(838 - 107.18)/107.18
      "Tõmbearmatuuri deformatsioon ε st  = 0.02387  >= 0.01 ",
      "Betooni piirdeformatsioon ε cc  = 0.00350 ",
      "Tõmbejõud F st  = A s  × σ  st ",
      "F st  = 2714.34 × 434.8 / 1000  = 1180.15 kN",
      "M Rd  = F st ×(d - s z ) + F sc ×(s z  - d')  ",
      "M Rd  = [1180.15×(838.0  - 42.9) + 151.22×( 42.9 - 56.0)] / 1000 = 936.4 kNm",
      "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike alumine pool  M Rd  = 936.4 kNm",
      "M Rd = 936.4 kNm  >  M Ed = 500.0 kNm        Korras!",
      // 0.26·2.8965/500·600·838 = 757.3 > 0.0013·600·838; 0.04·600·900 = 21600
      "A s  = 2714.3 ≥ A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 757.3 mm²"
      "        Korras!",
      "A s  = 2714.3 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!",
      "A' s  = 452.4 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!",
  };
  EXPECT_EQ(LinesFrom(r, "PAINDEELEMENDI"), expected);

  // The ε line is red from its first run to its last; the block ends black.
  const auto strain = LinesWith(r.list, " >= 0.01 ");
  ASSERT_EQ(strain.size(), 1u);
  EXPECT_TRUE(AllInColor(strain[0], kRed));
  EXPECT_TRUE(AllInColor(LineWith(r.list, "Betooni piirdeformatsioon"), kBlack));
  EXPECT_TRUE(AllInColor(LineWith(r.list, "Korras!"), kBlack));
  EXPECT_TRUE(AllBold(LineWith(r.list, "Korras!")));

  ASSERT_EQ(r.checks.size(), 4u);
  EXPECT_EQ(r.checks[0].name, "M_Rd");
  for (const CheckRecord& check : r.checks) EXPECT_TRUE(check.passed) << check.name;
}

TEST(BendingBlock, BranchRowsFollowTheSection) {
  {
    SCOPED_TRACE("compression bars below x_0: NB line with 0.0, no compression-steel rows");
    CVELMORDoc doc;
    doc.m_compression[1].clearGap = 300;
    const RecordedPass r = RecordPass(BendingOnly(doc));
    const auto lines = BodyTextLines(r);
    EXPECT_TRUE(
        HasLine(lines, "NB! Survearmatuuri kasuskõrgus d'> x siis arvutustes As'  = 0.0 mm²"));
    EXPECT_TRUE(AllBold(LineWith(r.list, "NB! ")));
    EXPECT_TRUE(LinesWith(r.list, "Survepinge").empty());
    // the bars below the neutral axis are tension steel: 980.0 (see above)
    EXPECT_TRUE(HasLine(lines, "M Rd = 980.0 kNm  >  M Ed = 500.0 kNm        Korras!"));
  }
  {
    SCOPED_TRACE("block in the flange: short s_z form");
    const RecordedPass r =
        RecordPass(BendingOnly(WithoutCompressionBars(TSection(1200, 150, 300, 612))));
    const auto lines = BodyTextLines(r);
    EXPECT_TRUE(HasLine(lines, "s z = s/2 "));
    EXPECT_TRUE(HasLine(lines, "s z  = 49.173 / 2  = 24.586 mm"));  // 1180150/(20·1200)
  }
  {
    SCOPED_TRACE("block in the web: the numbers line gives z_c");
    const RecordedPass r =
        RecordPass(BendingOnly(WithoutCompressionBars(TSection(1200, 40, 300, 860))));
    // (300·76.691·76.7/2 + 40·900·40/2)/(76.7·300 + 40·900) = 27.2
    EXPECT_TRUE(HasLine(BodyTextLines(r),
                        "s z  = [76.691×300.0×76.7/2  + 40.0×(1200.0 - 300.0)× 40.0/2] / "
                        "[76.7×300.0  + 40.0×((1200.0 - 300.0)] = 27.2 mm"));
  }
}

TEST(BendingBlock, StrainLineOnlyAboveOnePercent) {
  // One layer of n Ø24 bars without compression bars, d = 838:
  // ε_s = 0.0035·(838 - x)/x with x = n·452.39·500/(20·600·1.15·0.8).
  struct Case {
    double bars;
    bool redLine;
  };
  const Case cases[] = {
      {10.6, true},  // x = 217.22, ε_s = 0.010005
      // x = 838·0.0035/0.0135 = 217.26: this count gives ε_s == 0.01 to the last bit
      {0x1.5353062135c97p+3, false},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc = WithoutCompressionBars(CVELMORDoc{});
    doc.m_tension[1].barCount = c.bars;
    const RecordedPass r = RecordPass(BendingOnly(doc));
    if (!c.redLine) {
      ASSERT_EQ(r.results.ws.eps_s, 0.01);
    }
    EXPECT_EQ(LinesWith(r.list, " >= 0.01 ").size(), c.redLine ? 1u : 0u) << c.bars;
  }
}

TEST(BendingBlock, VerdictComparesWithTheMomentOnItsSide) {
  struct Case {
    double M_Ed;
    bool ok;
    const char* line;
  };
  const Case cases[] = {
      // the top in tension: 174.6 kNm (see HoggingMoment...)
      {-2000, false, "M Rd = 174.6 kNm  <  M Ed = 2000.0 kNm       Ei rahulda!"},
      {936.3, true, "M Rd = 936.4 kNm  >  M Ed = 936.3 kNm        Korras!"},  // 936.38 ≥ 936.3
      {936.4, false, "M Rd = 936.4 kNm  <  M Ed = 936.4 kNm       Ei rahulda!"},  // 936.38 < 936.4
      {1000, false, "M Rd = 936.4 kNm  <  M Ed = 1000.0 kNm       Ei rahulda!"},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_MEd = c.M_Ed;
    const RecordedPass r = RecordPass(BendingOnly(doc));
    EXPECT_TRUE(HasLine(BodyTextLines(r), c.line)) << c.M_Ed;
    const auto verdict = LineWith(r.list, c.ok ? "Korras!" : "Ei rahulda!");
    EXPECT_TRUE(AllInColor(verdict, c.ok ? kBlack : kRed)) << c.M_Ed;
    EXPECT_EQ(r.checks.at(0).passed, c.ok);
  }
}

TEST(BendingBlock, HoggingMomentWorksTheSectionUpsideDown) {
  // M_Ed < 0: the top bars are the tension steel, d measured from the bottom
  // face, whose web is the compression zone; M_Rd is compared with |M_Ed| (6.1).
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> lines;  // in this order, not necessarily adjacent
    bool ok;
  };
  CVELMORDoc defaultSection;
  defaultSection.m_MEd = -300;
  CVELMORDoc symmetric = WithBars(6, 24, 6);
  symmetric.m_MEd = -900;
  CVELMORDoc tee = TSection(1200, 150, 300, 612);
  tee.m_compression[1] = {20, 8, 0};
  tee.m_MEd = -700;
  const Case cases[] = {
      // Four Ø12: A_s = 452.39 at d = 900 - 56 = 844, yielding (196.69 kN); six
      // Ø24 at d2 = 900 - 838 = 62 lie below the neutral axis and are in
      // tension too, elastic: 9600x² + (2714.34·700 - 196691)·x -
      // 2714.34·700·62 = 0 gives x = 53.205, y = 42.564, σ = 700·8.795/53.205 =
      // 115.71 MPa (314.08 kN); M_Rd = (196.69·(844 - 21.28) + 314.08·(62 -
      // 21.28))/1000 = 174.6 < 300 (leaving them out gave 164.4)
      {"default section, M_Ed = -300",
       defaultSection,
       {"Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M Ed  = -300.0 kNm",
        "Tõmbearmatuuri kasuskõrgus d  = 844.00 mm", "Survearmatuuri kasuskõrgus d'  = 62.00 mm",
        "Tõmbearmatuuri pindala A s  = 452.39 mm²",
        "Ristlõike deformatsioonide ε 0 - joone asukoht ilma survearmatuurita x  = 20.489 mm",
        "NB! Survearmatuuri kasuskõrgus d'> x siis arvutustes As'  = 0.0 mm²",
        "Plastne 0- joon  s  = 42.564 mm",
        "Betooni survetsooni raskuskeskme kaugus ristlõike alt s z",
        "Betooni survetsooni raskuskese alumisest servast s z  = 21.282 mm",
        "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike ülemine pool  M Rd  = 174.6 kNm",
        "M Rd = 174.6 kNm  <  M Ed = 300.0 kNm       Ei rahulda!",
        // 9.2.1.1 on the top bars: 0.26·2.8965/500·600·844 = 762.7; the bottom
        // bars are now the compression bars
        "A s  = 452.4 < A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 762.7 mm²"
        "       Ei rahulda!",
        "A' s  = 2714.3 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!"},
       false},
      // Six Ø24 each side at 62 mm from either face: the mirror image of the
      // sagging case, x = 79.454, M_Rd = 938.8 ≥ 900
      {"symmetric bars, M_Ed = -900",
       symmetric,
       {"Tõmbearmatuuri kasuskõrgus d  = 838.00 mm", "Survearmatuuri kasuskõrgus d'  = 62.00 mm",
        "Plastne 0- joon  s  = 63.563 mm", "M Rd = 938.8 kNm  >  M Ed = 900.0 kNm        Korras!"},
       true},
      // T 1200/150 on a 300 web, h = 762, eight Ø20 on top at 60: d = 702,
      // A_s = 2513.27, F_s = 1092.73 kN; the flange is in tension, the 300 web
      // compressed: 4800x² + (1900038 - 1092728)·x - 1900038·62 = 0, x = 93.709,
      // y = 74.967, σ_s2 = 700·31.709/93.709 = 236.9, F_s2 = 642.9 kN;
      // M_Rd = (664.52·1092.73 - 24.52·642.93)/1000 = 710.4 ≥ 700
      {"T-section, flange in tension",
       tee,
       {"Tõmbearmatuuri kasuskõrgus d  = 702.00 mm", "Survearmatuuri kasuskõrgus d'  = 62.00 mm",
        "Plastne 0- joon  s  = 74.967 mm",
        "s z  = [74.967×300.0×75.0/2  + 0.0×(0.0 - 300.0)× 0.0/2] / [75.0×300.0  + "
        "0.0×((0.0 - 300.0)] = 37.5 mm",
        "Survepinge σsc  = 236.9 MPa < f yd =434.783 MPa\t Survearmatuur ei voola!",
        "M Rd = 710.4 kNm  >  M Ed = 700.0 kNm        Korras!"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(BendingOnly(c.doc));
    const std::vector<std::string> lines = LinesFrom(r, "PAINDEELEMENDI");
    size_t at = 0;
    for (const std::string& line : c.lines) {
      const size_t from = at;
      while (at < lines.size() && lines[at] != line) ++at;
      EXPECT_LT(at, lines.size()) << "missing or out of order: " << line;
      at = at < lines.size() ? at + 1 : from;
    }
    EXPECT_TRUE(AllBold(LineWith(r.list, "Negatiivne paindemoment")));
    EXPECT_TRUE(
        AllInColor(LineWith(r.list, c.ok ? "Korras!" : "Ei rahulda!"), c.ok ? kBlack : kRed));
    ASSERT_FALSE(r.checks.empty());
    EXPECT_EQ(r.checks[0].name, "M_Rd");
    EXPECT_EQ(r.checks[0].passed, c.ok);
    // The rest of the pass keeps the sagging set-up.
    EXPECT_EQ(r.results.ws.M_Rd, FillWorkingValues(c.doc).M_Rd);
  }
}

TEST(BendingBlock, SteelAmountRowsCheckTheMinimumAndTheMaximum) {
  // 9.2.1.1(1) (9.1N): A_s,min = max(0.26·f_ctm/f_yk·b_t·d; 0.0013·b_t·d), b_t the
  // web; 9.2.1.1(3): A_s and A'_s each at most 0.04·A_c. The rows follow the
  // M_Rd verdict, one check record each.
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> rows;  // the rows after the M_Rd verdict
  };
  CVELMORDoc fewBars = WithoutCompressionBars(CVELMORDoc{});
  fewBars.m_tension[1] = {16, 2, 0};
  CVELMORDoc c20 = WithoutCompressionBars(CVELMORDoc{});
  c20.m_fck = 20;
  CVELMORDoc c70 = WithoutCompressionBars(CVELMORDoc{});
  c70.m_fck = 70;
  CVELMORDoc hoggingTee = TSection(1200, 150, 300, 612);
  hoggingTee.m_compression[1] = {16, 4, 0};
  hoggingTee.m_MEd = -100;
  // Ten Ø25 a side, two rows of five, as ten in one row would not fit in the web.
  CVELMORDoc crowded = WithBars(5, 25, 5);
  crowded.m_tension[1].diameter = 25;
  crowded.m_tension[2] = {25, 5, 25};
  crowded.m_compression[2] = {25, 5, 25};
  crowded.m_bw = 300;
  crowded.m_hw = 400;
  const Case cases[] = {
      // 2 Ø16 = 402.1 at d = 842: 0.26·2.8965/500·600·842 = 760.9 (> 0.0013·600·842 = 656.8)
      {"too little steel",
       fewBars,
       {"A s  = 402.1 < A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 760.9 mm²"
        "       Ei rahulda!",
        "A s  = 402.1 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!"}},
      // C20/25: f_ctm = 0.3·20^0.66667 = 2.2104, 0.26·2.2104/500 = 0.00115 < 0.0013:
      // 0.0013·600·838 = 653.6 governs
      {"C20/25",
       c20,
       {"A s  = 2714.3 ≥ A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 653.6 mm²"
        "        Korras!",
        "A s  = 2714.3 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!"}},
      // C70/85: f_ctm = 2.12·ln(1 + 78/10) = 4.6105; 0.26·4.6105/500·600·838 = 1205.4
      {"C70/85",
       c70,
       {"A s  = 2714.3 ≥ A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 1205.4 mm²"
        "        Korras!",
        "A s  = 2714.3 ≤ A s,max  = 0,04×A c  = 21600.0 mm²        Korras!"}},
      // M_Ed < 0 puts the 1200/150 flange in tension: b_t is the mean width above
      // the centroid of the gross section, (1200·150·75 + 300·612·456)/363600 =
      // 267.39 below the top: (180000 + 300·117.39)/267.39 = 804.9 mm; four Ø16 at
      // d = 762 - 58 = 704 need 0.26·2.8965/500·804.9·704 = 853.5 (the web alone
      // would ask 318.1)
      {"hogging T-section",
       hoggingTee,
       {"A s  = 804.2 < A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 853.5 mm²"
        "       Ei rahulda!",
        "A s  = 804.2 ≤ A s,max  = 0,04×A c  = 14544.0 mm²        Korras!",
        "A' s  = 2714.3 ≤ A s,max  = 0,04×A c  = 14544.0 mm²        Korras!"}},
      // 300 × 400: A_s,max = 0.04·120000 = 4800 < 10 Ø25 = 4908.7 on either side;
      // the rows at 400 - 40 - 10 - 12.5 = 337.5 and 337.5 - 50 = 287.5 give
      // d = 312.5, A_s,min = 0.26·2.8965/500·300·312.5 = 141.2
      {"too much steel",
       crowded,
       {"A s  = 4908.7 ≥ A s,min  = max(0,26×f ctm /f yk ×b t ×d; 0,0013×b t ×d) = 141.2 mm²"
        "        Korras!",
        "A s  = 4908.7 > A s,max  = 0,04×A c  = 4800.0 mm²       Ei rahulda!",
        "A' s  = 4908.7 > A s,max  = 0,04×A c  = 4800.0 mm²       Ei rahulda!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(BendingOnly(c.doc));
    const std::vector<std::string> lines = LinesFrom(r, "M Rd = ");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.rows);

    ASSERT_EQ(r.checks.size(), 1 + c.rows.size());
    const char* const names[] = {"A_s,min", "A_s,max", "A'_s,max"};
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const CheckRecord& check = r.checks[1 + i];
      EXPECT_EQ(check.name, names[i]);
      const bool failed = c.rows[i].find("Ei rahulda!") != std::string::npos;
      EXPECT_EQ(check.passed, !failed) << check.name;
      EXPECT_EQ(check.Utilisation() <= 1, !failed) << check.name;
      // The row by its subscript: the minimum's, then the two maxima's.
      const auto rows = LinesWith(r.list, i == 0 ? "s,min " : "s,max ");
      const size_t k = i == 0 ? 0 : i - 1;
      ASSERT_GT(rows.size(), k);
      EXPECT_TRUE(AllInColor(rows[k], failed ? kRed : kBlack)) << check.name;
    }
  }
  // The minimum: the demand is A_s,min, the capacity the steel provided.
  const RecordedPass r = RecordPass(BendingOnly(fewBars));
  EXPECT_NEAR(r.checks[1].E_d, 760.9, 0.05);
  EXPECT_NEAR(r.checks[1].R_d, 402.1, 0.05);
}

TEST(BendingBlock, RedLinesStayRedAsTheFirstLineOfAPage) {
  // Layouts found to put the red line first on page 2; each case checks
  // that premise before the colour.
  CVELMORDoc strainOnTop = WithoutCompressionBars(CVELMORDoc{});
  strainOnTop.m_showConcrete = 1;
  // Forty Ø24 bars do not yield: four lines shorter, so the verdict moves up.
  // They would not fit in the web, so the printer is asked alone.
  CVELMORDoc verdictOnTop = WithoutCompressionBars(CVELMORDoc{});
  verdictOnTop.m_tension[1].barCount = 40;
  verdictOnTop.m_MEd = 50000;
  const struct {
    CVELMORDoc doc;
    const char* part;
  } cases[] = {{strainOnTop, " >= 0.01 "}, {verdictOnTop, "Ei rahulda!"}};
  for (const auto& c : cases) {
    const RecordedPass r = RecordPrinters(BendingOnly(c.doc));
    const auto line = LineWith(r.list, c.part);
    ASSERT_FALSE(line.empty()) << c.part;
    ASSERT_EQ(line[0].text.lineY, 1229 + 173) << c.part;
    EXPECT_TRUE(AllInColor(line, kRed)) << c.part;
  }
}

TEST(BendingBlock, SectionsWithoutWidthOrBarsPrintWithoutCrashing) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    const char* line;
  };
  CVELMORDoc noTension;
  noTension.m_tension[1].barCount = 0;
  CVELMORDoc noWidth;
  noWidth.m_bw = 0;
  const Case cases[] = {
      // A_s = 0: d = 0/0, no tension-steel lines, red verdict
      {"no tension bars", noTension, "M Rd = nan kNm  <  M Ed = 500.0 kNm       Ei rahulda!"},
      {"no width", noWidth, "M Rd = nan kNm  <  M Ed = 500.0 kNm       Ei rahulda!"},
      // d2 = 0 ≤ x_0: the ordinary row with 0.00; M_Rd = 930.9 as without them
      {"no compression bars", WithoutCompressionBars(CVELMORDoc{}),
       "M Rd = 930.9 kNm  >  M Ed = 500.0 kNm        Korras!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPrinters(BendingOnly(c.doc));
    const auto lines = BodyTextLines(r);
    EXPECT_TRUE(HasLine(lines, c.line));
    if (c.doc.m_tension[1].barCount == 0) {
      EXPECT_TRUE(LinesWith(r.list, "Tõmbepinge").empty());
    }
  }
  EXPECT_TRUE(
      HasLine(BodyTextLines(RecordPrinters(BendingOnly(WithoutCompressionBars(CVELMORDoc{})))),
              "Survearmatuuri pindala A' s  = 0.00 mm²"));
}

TEST(BendingBlock, LayersAtTheirOwnStrainAndTheAxialForce) {
  // 6.1(2), 3.1.7(3): every layer at ε = 0.0035·(x - d_i)/x, σ = 200000·ε
  // bounded by 434.78 MPa, compression positive; M_Rd about the gross
  // centroid y_c: M = F_c·(y_c - s_z) + ΣF_i·(y_c - d_i).
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> rows;  // in this order, not necessarily adjacent
    bool passes;
  };
  // 300 × 1000, six Ø28 at 936 and four Ø28 300 mm clear above them at 608:
  // x = 435.706 (see EveryLayerAtTheStrainOfItsDepth); F_c = 0.8·435.706·300·
  // 20 = 2091.39 kN at s_z = 174.283; M_c = 2091.39·(500 - 174.283) = 681.2,
  // the bars 1606.31·436 + 681.77·108 + 196.69·444 = 861.3 kNm.
  CVELMORDoc spread = BendingOnly(CVELMORDoc{});
  spread.m_bw = 300;
  spread.m_hw = 1000;
  spread.m_tension[1] = {28, 6, 0};
  spread.m_tension[2] = {28, 4, 300};
  // N_Ed = -500 kN on the default section: x = 65.895, σ_s2 = 700·9.895/
  // 65.895 = 105.1 MPa (see TheResistanceAtTheAxialForceOfTheSection);
  // F_c = 0.8·65.895·600·20 = 632.59 kN at 26.358: M_c = 632.59·423.64 =
  // 268.0, the bars 47.55·394 + 1180.15·388 = 476.6; M_Rd(N_Ed) = 744.6 <
  // 850. Pure tension: (2714.34 + 452.39)·434.78 = 1376.8 kN ≥ 500.
  CVELMORDoc tension = BendingOnly(CVELMORDoc{});
  tension.m_Ncp = -500;
  tension.m_MEd = 850;
  const Case cases[] = {
      {"two layers at different stresses",
       spread,
       {"Neutraaltelje kaugus survetud servast x  = 435.706 mm",
        "Kiht T1: d i  = 936.0 mm,  A s,i  = 3694.5 mm²,  ε i  = -0.00402,  σ i  = -434.8 MPa,  "
        "F i  = -1606.31 kN",
        "Kiht T2: d i  = 608.0 mm,  A s,i  = 2463.0 mm²,  ε i  = -0.00138,  σ i  = -276.8 MPa,  "
        "F i  = -681.77 kN",
        "Kiht S1: d i  = 56.0 mm,  A s,i  = 452.4 mm²,  ε i  = 0.00305,  σ i  = 434.8 MPa,  "
        "F i  = 196.69 kN",
        "Betooni survejõud F c  = 2091.39 kN", "Jõudude tasakaal  F c  + ΣF i  = 0.00 kN = N Ed",
        "Ristlõike raskuskeskme kaugus survetud servast y c  = 500.0 mm",
        "M Rd  = 681.2 + (861.3) = 1542.5 kNm",
        "M Rd = 1542.5 kNm  >  M Ed = 500.0 kNm        Korras!"},
       true},
      {"N_Ed = -500 kN",
       tension,
       {"Normaaljõud N Ed  = -500.0 kN (tõmme)",
        "Kiht T1: d i  = 838.0 mm,  A s,i  = 2714.3 mm²,  ε i  = -0.04101,  σ i  = -434.8 MPa,  "
        "F i  = -1180.15 kN",
        "Kiht S1: d i  = 56.0 mm,  A s,i  = 452.4 mm²,  ε i  = 0.00053,  σ i  = 105.1 MPa,  "
        "F i  = 47.55 kN",
        "Betooni survejõud F c  = 632.59 kN", "Jõudude tasakaal  F c  + ΣF i  = -500.00 kN = N Ed",
        "M Rd  = 268.0 + (476.6) = 744.6 kNm",
        "M Rd(N Ed) = 744.6 kNm  <  M Ed = 850.0 kNm       Ei rahulda!",
        "|N Ed | = 500.0 kN ≤ N Rd,t  = 1376.8 kN        Korras!",
        "M–N interaktsioonidiagramm:  N Rd,t  = -1376.8 kN,  N Rd,c  = 12066.7 kN,  M Rd (N = 0) = "
        "936.4 kNm"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(c.doc);
    const std::vector<std::string> lines = LinesFrom(r, "PAINDEELEMENDI");
    size_t from = 0;
    for (const std::string& row : c.rows) {
      const auto at = std::find(lines.begin() + from, lines.end(), row);
      ASSERT_NE(at, lines.end()) << row;
      from = at - lines.begin() + 1;
    }
    // The lumped rows of the tables give way to the layers.
    EXPECT_TRUE(LinesWith(r.list, "Tõmbepinge").empty());
    EXPECT_TRUE(LinesWith(r.list, "Survepinge").empty());
    EXPECT_EQ(r.checks.front().name, c.doc.m_Ncp != 0 ? "N_Rd,t" : "M_Rd");
    if (!c.passes) {
      EXPECT_TRUE(AllInColor(LineWith(r.list, "(N "), kRed));
    }
  }

  // The interaction diagram ends the block under an axial force: the curve
  // from the sagging and hogging sides, drawn in red, and its points in the
  // JSON results, N and M in pairs.
  const RecordedPass r = RecordPass(tension);
  EXPECT_GE(r.results.interaction.sagging.size(), 60u);
  int curveLines = 0;
  Pen pen;
  for (const DrawOp& o : r.list.ops) {
    if (const auto* p = std::get_if<op::SelectPen>(&o)) pen = p->pen;
    if (std::holds_alternative<op::LineTo>(o) && pen.color == kRed) ++curveLines;
  }
  EXPECT_GE(curveLines, 120);
  size_t moments = 0, forces = 0;
  for (const NamedResult& value : BlockResults("bending", r.results)) {
    moments += value.name == "MN_sagging_M" || value.name == "MN_hogging_M";
    forces += value.name == "MN_sagging_N" || value.name == "MN_hogging_N";
  }
  EXPECT_EQ(moments, r.results.interaction.sagging.size() + r.results.interaction.hogging.size());
  EXPECT_EQ(forces, moments);
  // Without an axial force there is no diagram, in the report or the JSON.
  const RecordedPass plain = RecordPass(BendingOnly(CVELMORDoc{}));
  EXPECT_TRUE(LinesWith(plain.list, "interaktsioonidiagramm").empty());
  for (const NamedResult& value : BlockResults("bending", plain.results))
    EXPECT_EQ(value.name.rfind("MN_", 0), std::string::npos);
}
