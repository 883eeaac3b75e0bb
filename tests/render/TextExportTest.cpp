// The plain-text export is read by other tools, so its layout rules are fixed.
#include <gtest/gtest.h>

#include "report/RecordingCanvas.h"
#include "report/TextExport.h"
#include "report/TextRuns.h"

namespace {

// Fixed metrics: each character is half the font height wide (19 → 9 units).
struct Sheet {
  FixedMetrics metrics;
  RecordingCanvas dc{metrics};
  Sheet() { dc.SelectFont({"Times New Roman", 20, 400}); }  // 10 units a character
  std::string Text(int pageCount = 1) {
    dc.List().pageCount = pageCount;
    return ExportText(dc.List());
  }
};

}  // namespace

TEST(TextExport, JoinsTouchingTextsAndSeparatesOthersByATab) {
  Sheet s;
  s.dc.TextOut(100, 200, "abc");  // ends at 130
  s.dc.TextOut(130, 200, "de");   // touches: joined
  s.dc.TextOut(151, 200, "f");    // one unit apart: tab
  s.dc.TextOut(50, 200, "x");     // drawn last, leftmost: first
  EXPECT_EQ(s.Text(), "x\tabcde\tf\n\f\n");
}

TEST(TextExport, LinesInYOrderAndEmptyTextsWriteNoLine) {
  Sheet s;
  s.dc.TextOut(50, 300, "lower");
  s.dc.TextOut(50, 250, "");
  s.dc.TextOut(50, 200, "upper");
  EXPECT_EQ(s.Text(), "upper\nlower\n\f\n");
}

TEST(TextExport, RunPiecesDrawnShiftedBelongToTheRunsLine) {
  Sheet s;
  // f with subscript ck, then γ with subscript c: drawn at y + 7 and y - 5.
  const int x = TextRun(s.dc, 50, 600, 19, "f", 1, "ck", 2, "", 1, "normal");
  ValueRun(s.dc, x, 600, 19, " = ", 1, "g", 3, "c", 2, 1.5, " %1.1f", "normal");
  s.dc.TextOut(50, 605, "next");  // a plain text 5 units lower is a line of its own
  EXPECT_EQ(s.Text(), "fck = γc 1.5\nnext\n\f\n");
}

TEST(TextExport, ATextDrawnOverAnotherReplacesIt) {
  Sheet s;
  s.dc.TextOut(650, 1125, "Leht ");
  s.dc.TextOut(700, 1125, "1 / 1");
  s.dc.TextOut(700, 1125, "1 / 2");  // the footer's rewrite of the page count
  EXPECT_EQ(s.Text(), "Leht 1 / 2\n\f\n");
}

TEST(TextExport, EveryPageEndsWithAFormFeedLineEvenWithoutText) {
  Sheet s;
  s.dc.TextOut(50, 1125, "one");
  s.dc.TextOut(50, 2 * 1229 + 1125, "three");
  EXPECT_EQ(s.Text(3), "one\n\f\n\f\nthree\n\f\n");
}
