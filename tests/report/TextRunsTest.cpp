/*
 * Checks ValueRun and TextRun, which draw a label's pieces and a formatted value as separate texts
 * on a RecordingCanvas, raise or lower some pieces by a share of the size, and return the x where
 * the run ends. Texts picks the drawn texts out of the display list in order, so each piece can be
 * checked alone.
 */
#include <gtest/gtest.h>

#include "report/RecordingCanvas.h"
#include "report/TextExport.h"
#include "report/TextRuns.h"

namespace {

std::vector<op::TextOut> Texts(const DisplayList& list) {
  std::vector<op::TextOut> texts;
  for (const DrawOp& o : list.ops)
    if (const auto* t = std::get_if<op::TextOut>(&o)) texts.push_back(*t);
  return texts;
}

}  // namespace

TEST(TextRuns, PiecesAreShiftedByStyleAndChainThroughRunX) {
  FixedMetrics metrics;
  RecordingCanvas dc(metrics);
  // γ (Greek, 23 high), c (subscript, 13 high), then " = 1.50" at text size.
  const int x = ValueRun(dc, 50, 100, 19, "Osavarutegur ", 1, "g ", 3, "c ", 2, 1.5, " = %1.2lf",
                         "normal");
  const auto texts = Texts(dc.List());
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].y, 100);
  EXPECT_EQ(texts[1].text, "γ ");
  EXPECT_EQ(texts[1].y, 95);   // 0.3·19 = 5 higher
  EXPECT_EQ(texts[2].y, 107);  // 0.4·19 = 7 lower
  EXPECT_EQ(texts[3].text, " = 1.50");
  int expected = 50;
  for (const auto& t : texts) {
    EXPECT_EQ(t.x, expected);
    EXPECT_EQ(t.lineY, 100);
    // Each piece starts where the one before it ends, so no gaps or overlaps.
    expected += t.width;
  }
  EXPECT_EQ(x, expected);
  // Export joins the four pieces back into one line.
  EXPECT_EQ(ExportText(dc.List()), "Osavarutegur γ c  = 1.50\n\f\n");
}

TEST(TextRuns, GreekAtTextSizeSitsOneHigherInValueRunOnly) {
  FixedMetrics metrics;
  RecordingCanvas dc(metrics);
  TextRun(dc, 0, 200, 19, "e", 31, "", 1, "", 1, "bold");
  ValueRun(dc, 0, 300, 19, "e", 31, "", 1, "", 1, 2, "%1.0lf", "bold");
  const auto texts = Texts(dc.List());
  // One text from TextRun, then two from ValueRun: the piece and the value.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].y, 200);
  // The same piece is drawn at 200 by TextRun but at 299 by ValueRun.
  EXPECT_EQ(texts[1].y, 299);
}

TEST(TextRuns, EmptyPiecesDrawOnlyTheValue) {
  FixedMetrics metrics;
  RecordingCanvas dc(metrics);
  // Empty pieces draw nothing, so the run starts with the value at 75.
  const int x = ValueRun(dc, 75, 10, 19, "", 1, "", 1, "", 1, 6, "%3.1lf", "normal");
  const auto texts = Texts(dc.List());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "6.0");
  EXPECT_EQ(x, 75 + texts[0].width);
}
