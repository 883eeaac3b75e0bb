#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/DataBlocks.h"
#include "support/BlockLines.h"

using namespace blocktest;

namespace {

CVELMORDoc DataBlocks(CVELMORDoc doc = {}) {
  doc.m_showConcrete = doc.m_showSteel = 1;
  return doc;
}

// Extra layers of two Ø16 bars, 25 mm apart.
void FillLayers(LayerTable& table, int layers) {
  for (int i = 2; i <= layers; ++i) table[i] = {16, 2, 25};
}

int LineOf(const DisplayList& list, const std::string& part, int x = -1) {
  for (const DrawnText& t : DrawnTexts(list))
    if (t.text.text == part && (x < 0 || t.text.x == x)) return t.text.lineY;
  return -1;
}

struct Segment {
  int x1, y1, x2, y2;
};

// The lines drawn before the summary of checks, whose rules would mingle.
std::vector<Segment> Segments(const DisplayList& list) {
  std::vector<Segment> out;
  int x = 0, y = 0;
  for (const DrawOp& o : list.ops) {
    if (const auto* t = std::get_if<op::TextOut>(&o); t && t->text == "KONTROLLIDE KOKKUVÕTE")
      break;
    if (const auto* m = std::get_if<op::MoveTo>(&o)) x = m->x, y = m->y;
    if (const auto* l = std::get_if<op::LineTo>(&o)) {
      out.push_back({x, y, l->x, l->y});
      x = l->x;
      y = l->y;
    }
  }
  return out;
}

}  // namespace

TEST(DataBlocks, DefaultProjectRestatesTheInput) {
  const RecordedPass r = RecordPass(DataBlocks());
  const std::vector<std::string> expected = {
      "BETOON   ", "Survetugevus f ck  = 30.0 MPa\tAlumise kaitsekihi paksus  = 40.0 mm",
      "Elastsusmoodul E cm  = 33000.0 MPa\tKülgmise kaitsekihi paksus  = 40.0 mm",
      "Osavarutegur γ c  = 1.50\tPealmise kaitsekihi paksus  = 40.0 mm",
      "Koeffitsient α cc  = 1.00", "ARMATUUR   ", "Pikiarmatuuri voolupiir f yk,a  = 500.0 MPa",
      "Põikarmatuuri voolupiir f yk,w  = 500.0 MPa", "Elastsusmoodul E a  = 200000.0 MPa",
      "Osavarutegur γ a  = 1.15", "Rangi läbimõõt Ø  rang = 10.0 mm",
      "TÕMBEARMATUUR\tSURVEARMATUUR",
      "Kihi nr\tRaua Ø mm\tRauade arv\tPuhas vahe mm\tKihi nr\tRaua Ø mm\tRauade arv\tPuhas vahe "
      "mm",
      "1\t24.0\t6.0\t0.0\t1\t12.0\t4.0\t0.0",       // bar counts with one decimal
      "Tõmbearmatuuri kasuskõrgus d  = 838.00 mm",  // 900 - 40 - 10 - 12
      "Survearmatuuri kasuskõrgus d'  = 56.00 mm",  // 40 + 10 + 6
      "Tõmbearmatuuri pindala A s  = 2714.34 mm²",  // 6·π·24²/4
      // x_0 = 2714.34·500/(20·600·1.15)/0.8
      "Ristlõike deformatsioonide ε 0 - joone asukoht ilma survearmatuurita x  = 122.932 mm",
      "Survearmatuuri pindala A' s  = 452.39 mm²",  // 4·π·12²/4
  };
  EXPECT_EQ(BodyTextLines(r), expected);
  EXPECT_EQ(LineOf(r.list, "BETOON"), 553);
  EXPECT_EQ(LineOf(r.list, "Alumise kaitsekihi paksus ", 400), 576);  // second column at L + 350
  EXPECT_TRUE(AllBold(LineWith(r.list, "ARMATUUR")));
  EXPECT_FALSE(AllBold(LineWith(r.list, "Koeffitsient ")));
}

// A bottom flange is named on a line of its own after α_cc; a section without
// one (either dimension 0) keeps the block as it was.
TEST(DataBlocks, ConcreteBlockNamesTheBottomFlange) {
  struct Case {
    double b_fa, h_fa;
    const char* line;  // after "Koeffitsient α cc  = 1.00"
  };
  for (const Case& c : {Case{800, 150,
                             "Alumise vöö laius b f,a  = 800.0 mm\t"
                             "Alumise vöö paksus h f,a  = 150.0 mm"},
                        Case{800, 0, "ARMATUUR   "}, Case{0, 150, "ARMATUUR   "}}) {
    CVELMORDoc doc = DataBlocks();
    doc.m_bfa = c.b_fa;
    doc.m_hfa = c.h_fa;
    const std::vector<std::string> lines = LinesFrom(RecordPass(doc), "Koeffitsient α cc  = 1.00");
    ASSERT_GE(lines.size(), 2u) << c.b_fa << " " << c.h_fa;
    EXPECT_EQ(lines[1], c.line) << c.b_fa << " " << c.h_fa;
  }
}

TEST(DataBlocks, SteelBlockAloneStartsOnTheFirstBodyLine) {
  CVELMORDoc doc;
  doc.m_showSteel = 1;
  EXPECT_EQ(LineOf(RecordPass(doc).list, "ARMATUUR"), 553);
}

TEST(DataBlocks, TablesSitSideBySideAndTheTextFollowsTheLongerOne) {
  CVELMORDoc doc = DataBlocks();
  FillLayers(doc.m_tension, 2);
  FillLayers(doc.m_compression, 5);
  const RecordedPass r = RecordPass(doc);
  // ARMATUUR at 553 + 5·23, its five lines, then the table titles.
  const int top = 553 + 11 * 23;
  EXPECT_EQ(LineOf(r.list, "TÕMBEARMATUUR", 100), top);
  EXPECT_EQ(LineOf(r.list, "SURVEARMATUUR", 500), top);
  EXPECT_EQ(LineOf(r.list, "Kihi nr", 50), top + 23);
  EXPECT_EQ(LineOf(r.list, "Kihi nr", 450), top + 23);
  // Row i of the compression table: top + 46 + 23·i, cell 2 below.
  EXPECT_EQ(LineOf(r.list, "5", 470), top + 46 + 4 * 23 + 2);
  // (5 + 2)·23 + 3 + 23 = 187 below the table top.
  EXPECT_EQ(LineOf(r.list, "Tõmbearmatuuri kasuskõrgus d "), top + 187);

  int tensionColumns = 0, compressionColumns = 0;
  for (const Segment& s : Segments(r.list)) {
    if (s.x1 != s.x2 || s.y1 != top + 23) continue;
    if (s.x1 == 45 && s.y2 == top + 46 + 2 * 23) ++tensionColumns;
    if (s.x1 == 770 && s.y2 == top + 46 + 5 * 23) ++compressionColumns;
  }
  EXPECT_EQ(tensionColumns, 1);
  EXPECT_EQ(compressionColumns, 1);
}

TEST(DataBlocks, WithoutTensionLayersTheTableIsHeaderOnly) {
  CVELMORDoc doc = DataBlocks();
  doc.m_tension[1].barCount = 0;
  const RecordedPass r = RecordPrinters(doc);
  const int header = 553 + 12 * 23;
  int columnRules = 0;
  for (const Segment& s : Segments(r.list)) {
    if (s.x1 != 45 || s.x2 != 45) continue;
    ++columnRules;
    EXPECT_EQ(s.y1, header);
    EXPECT_EQ(s.y2, header + 23);  // the header row only
  }
  EXPECT_EQ(columnRules, 1);
  EXPECT_TRUE(HasLine(BodyTextLines(r), "Tõmbearmatuuri kasuskõrgus d  = nan mm"));  // 0/0
}

TEST(DataBlocks, CompressionBarsBelowTheNeutralAxisGiveTheBoldNBLine) {
  CVELMORDoc doc = DataBlocks();
  doc.m_compression[1].clearGap = 300;  // d2 = 356 > x_0 = 122.93
  const RecordedPass r = RecordPass(doc);
  EXPECT_TRUE(HasLine(BodyTextLines(r),
                      "NB! Survearmatuuri kasuskõrgus d'> x siis arvutustes As'  = 0.0 mm²"));
  EXPECT_TRUE(AllBold(LineWith(r.list, "NB! ")));

  doc.m_compression[1].barCount = 0;  // no compression steel: d2 = 0
  EXPECT_TRUE(HasLine(BodyTextLines(RecordPass(doc)), "Survearmatuuri pindala A' s  = 0.00 mm²"));
}

TEST(DataBlocks, TablesStayBelowTheirTitlesWhileTheyFitInTheFrame) {
  // Titles at page line 656 (y 806). Nine rows end at 656 + 11·23 = 909 and
  // ten at 932: both inside the page frame, whose foot is at 950, so the
  // tables stay on page 1 and the line after them (656 + 12·23 + 3 + 23 =
  // 958 for ten rows, 935 for nine) opens page 2 at its first line.
  for (int layers : {9, 10}) {
    CVELMORDoc doc = DataBlocks();
    FillLayers(doc.m_tension, layers);
    FillLayers(doc.m_compression, 2);
    const RecordedPass r = RecordPass(doc);
    EXPECT_EQ(LineOf(r.list, "TÕMBEARMATUUR", 100), 806) << layers;
    EXPECT_EQ(LineOf(r.list, "SURVEARMATUUR", 500), 806) << layers;
    EXPECT_EQ(LineOf(r.list, std::to_string(layers), 70), 806 + 46 + (layers - 1) * 23 + 2);
    EXPECT_EQ(LineOf(r.list, "Tõmbearmatuuri kasuskõrgus d "), 1229 + 173) << layers;
    // Every rule of the tables lies on the titles' page, inside its frame.
    for (const Segment& s : Segments(r.list))
      if (s.x1 == 45 || s.x1 == 445) {
        EXPECT_EQ(s.y1 / 1229, 0) << layers;
        EXPECT_LE(std::max(s.y1, s.y2), 1100) << layers;
      }
  }
}

TEST(DataBlocks, LayerTablesFitWhenTheirLowerRuleStaysInTheFrame) {
  struct Case {
    int titlePageLineY, rows;
    bool fits;
  };
  const Case cases[] = {
      {656, 10, true},                   // 656 + 12·23 = 932
      {674, 10, true},                   // 950: on the frame's foot
      {675, 10, false},                  // 951
      {904, 0, true},                    // title and header only: 904 + 46 = 950
      {905, 0, false},  {23, 10, true},  // the first line of a page holds the longest tables
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerTablesFit(c.titlePageLineY, c.rows, 23), c.fits)
        << c.titlePageLineY << ", " << c.rows;
}

TEST(DataBlocks, EachHeaderEndsBeforeTheNextColumnRule) {
  CVELMORDoc doc = DataBlocks();
  FillLayers(doc.m_tension, 3);
  const RecordedPass r = RecordPass(doc);
  struct Header {
    const char* text;
    int x, rule;
  };
  int seen = 0;
  for (int L : {50, 450}) {
    const Header headers[] = {{"Kihi nr", L, L + 46},
                              {"Raua Ø mm", L + 50, L + 126},
                              {"Rauade arv", L + 130, L + 206},
                              {"Puhas vahe mm", L + 210, L + 320}};
    for (const Header& h : headers)
      for (const DrawnText& t : DrawnTexts(r.list))
        if (t.text.text == h.text && t.text.x == h.x) {
          ++seen;
          EXPECT_LT(t.text.x + t.text.width, h.rule) << h.text << " at " << L;
          EXPECT_GE(t.font.height, 12) << h.text;
          // On the header row, within its 23 units.
          EXPECT_GE(t.text.y, LineOf(r.list, "Kihi nr", L)) << h.text;
          EXPECT_LE(t.text.y + t.font.height, LineOf(r.list, "Kihi nr", L) + 23) << h.text;
        }
  }
  EXPECT_EQ(seen, 8);
}
