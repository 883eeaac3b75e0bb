/*
 * Runs report passes through RecordPass and a RecordingCanvas and checks what they leave behind.
 * The checks cover the default project's single page with its frame, letterhead and footer;
 * ReportWriter's line advance and page breaks; footers carrying the final page total; user text
 * printed verbatim; a block mark at each printed block's heading; and a replay that copies the
 * marks. The exported text ends each page with a form-feed line, which CountOf tallies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PassRunner.h"

namespace {

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  // Searching again from at + 1 counts overlapping matches, so "aa" occurs twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(ReportPass, NewProjectDrawsOnePageWithFrameLetterheadAndFooter) {
  const RecordedPass r = RecordPass(CVELMORDoc{});
  EXPECT_EQ(r.pass.pageCount, 1);
  const std::string text = r.Text();
  EXPECT_NE(text.find("RAUDBETOONIST PÕIKLÕIKE PAINDEKANDEVÕIME"), std::string::npos);
  EXPECT_NE(text.find("TÖÖ: \tDEMO(töö nimi)\tINSENER\n"), std::string::npos);
  EXPECT_NE(text.find("TELLIJA: \tDEMO....(töö teliija)\n"), std::string::npos);
  EXPECT_NE(text.find("Arvutas: DEMO\tProgrammi omanik: DEMO\tLeht 1 / 1\n"), std::string::npos);
  EXPECT_NE(text.find("Thu Jan  1 00:00:00 1970\n"), std::string::npos);
  // The exported text has one form-feed line per page.
  EXPECT_EQ(CountOf(text, "\f\n"), 1);

  int frames = 0;
  for (const DrawOp& o : r.list.ops)
    if (const auto* rect = std::get_if<op::Rectangle>(&o))
      if (rect->left == 25 && rect->top == 120 && rect->right == 850 && rect->bottom == 1100)
        ++frames;
  // Exactly one rectangle at the frame's coordinates means the frame is drawn once on the one
  // page.
  EXPECT_EQ(frames, 1);
}

TEST(ReportWriter, NextLineBreaksThePageOnlyPast925) {
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  ReportWriter w(canvas, PageFurniture{});
  w.pageLineY = 879;
  // The returned y is (pageCount − 1) × 1229 + pageLineY + 150. On page 1, 879 + 23 = 902 gives
  // 1052; after the break, pageLineY restarts at 23 on page 2, giving 1229 + 23 + 150.
  EXPECT_EQ(w.NextLine(23, 23), 902 + 150);  // 902 + 23 = 925 still fits
  EXPECT_EQ(w.pageCount, 1);
  EXPECT_EQ(w.NextLine(23, 23), 1229 + 173);
  EXPECT_EQ(w.pageLineY, 23);
  EXPECT_EQ(w.pageCount, 2);
  w.pageLineY = 800;
  // 800 + 350 overruns the page, so the line lands at 350 on page 3.
  EXPECT_EQ(w.NextLine(350, 350), 2 * 1229 + 350 + 150);
  EXPECT_EQ(w.pageCount, 3);
}

TEST(ReportWriter, ThreePagesNumberEveryFooterOfThree) {
  // The first page as a pass starts it, then the lines advanced by hand.
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  PageFurniture furniture;
  furniture.footerTime = 0;
  ReportWriter w(canvas, furniture);
  w.StartFirstPage();
  w.pageLineY = 380;
  // Eighty 23-unit lines starting from 380 carry the writer onto a third page.
  for (int i = 0; i < 80; ++i) w.NextLine(23, 23);
  DisplayList list = canvas.TakeList();
  // The footers are checked after the list takes the writer's final count, so every page, the
  // first included, must read 3 as its total.
  list.pageCount = w.pageCount;
  ASSERT_EQ(w.pageCount, 3);
  const std::string text = ExportText(list);
  EXPECT_EQ(CountOf(text, "Leht 1 / 3\n"), 1);
  EXPECT_EQ(CountOf(text, "Leht 2 / 3\n"), 1);
  EXPECT_EQ(CountOf(text, "Leht 3 / 3\n"), 1);
  EXPECT_EQ(CountOf(text, " / 1\n") + CountOf(text, " / 2\n"), 0);
  EXPECT_EQ(CountOf(text, "\f\n"), 3);
}

TEST(ReportPass, UserTextIsNeverAFormat) {
  CVELMORDoc doc;
  // Conversion specifiers typed into user fields must come out as typed, with nothing substituted
  // for them.
  doc.m_jobTitle = "%s%n%x";
  doc.m_calculatedBy = "100% %d";
  const std::string text = RecordPass(doc).Text();
  EXPECT_NE(text.find("TÖÖ: \t%s%n%x\tINSENER\n"), std::string::npos);
  EXPECT_NE(text.find("Arvutas: 100% %d\t"), std::string::npos);
}

namespace {

// The first text drawn at or after each block's mark inside a page's frame
// (120 to 1100 of each 1229 units): a block that starts a page draws that
// page's letterhead and footer first.
std::vector<std::string> FirstTextOfEachBlock(const DisplayList& list) {
  std::vector<std::string> texts;
  for (const BlockMark& mark : list.blocks) {
    std::string first;
    // Scans forward from the mark's operation to the first text inside the frame band. A block
    // with no such text contributes an empty string.
    for (std::size_t i = mark.op; i < list.ops.size() && first.empty(); ++i)
      if (const auto* t = std::get_if<op::TextOut>(&list.ops[i]);
          t && t->lineY % 1229 >= 120 && t->lineY % 1229 <= 1100)
        first = t->text;
    texts.push_back(first);
  }
  return texts;
}

}  // namespace

TEST(ReportPass, MarksEachPrintedBlockAtItsHeading) {
  struct Case {
    CVELMORDoc doc;
    std::vector<std::string> names, headings;
  };
  CVELMORDoc some;
  // The chained assignment sets both flags to 1, selecting only the crack and stirrup blocks.
  some.m_showCracks = some.m_showStirrups = 1;
  const Case cases[] = {
      {AllBlocks(),
       {"concrete", "steel", "bending", "cracks", "shear", "deflection", "stirrups", "required",
        "summary"},
       {"BETOON", "ARMATUUR", "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS",
        "PAINDEELEMENDI PRAGUDE ARVUTUS", "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS",
        "TALA LÄBIPAINDE ARVUTUS", "PÕIKJÕU KATTEEPÜÜRI ARVUTUS",
        "VAJALIKU PAINDEARMATUURI ARVUTUS", "KONTROLLIDE KOKKUVÕTE"}},
      {some,
       {"cracks", "stirrups", "summary"},
       {"PAINDEELEMENDI PRAGUDE ARVUTUS", "PÕIKJÕU KATTEEPÜÜRI ARVUTUS", "KONTROLLIDE KOKKUVÕTE"}},
      // No block printed: the summary of every check still ends the report.
      {CVELMORDoc{}, {"summary"}, {"KONTROLLIDE KOKKUVÕTE"}},
  };
  for (const Case& c : cases) {
    const RecordedPass r = RecordPass(c.doc);
    std::vector<std::string> names;
    for (const BlockMark& mark : r.list.blocks) names.push_back(mark.name);
    // Marks follow print order, and in each case the summary closes the list.
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(FirstTextOfEachBlock(r.list), c.headings);
  }
}

TEST(DisplayList, AReplayKeepsTheBlockMarksAtTheirOperations) {
  const RecordedPass r = RecordPass(AllBlocks());
  FixedMetrics metrics;
  RecordingCanvas copy(metrics);
  // Replaying into a fresh canvas must reproduce every operation and each mark's operation index,
  // so marks stay valid on a copied list.
  Replay(r.list, copy);
  EXPECT_EQ(copy.List().ops.size(), r.list.ops.size());
  EXPECT_EQ(copy.List().blocks, r.list.blocks);
}
