#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "report/BlockLine.h"
#include "report/RecordingCanvas.h"
#include "report/ReportWriter.h"

namespace {

// Every colour change and every text, in drawing order: "red", "black", or
// the text with its weight and y.
std::vector<std::string> Trace(const DisplayList& list) {
  std::vector<std::string> trace;
  int weight = 0;
  for (const DrawOp& o : list.ops) {
    if (const auto* c = std::get_if<op::SetTextColor>(&o))
      trace.push_back(c->color == kRed ? "red" : "black");
    if (const auto* f = std::get_if<op::SelectFont>(&o)) weight = f->font.weight;
    if (const auto* t = std::get_if<op::TextOut>(&o))
      trace.push_back(t->text + "|" + std::to_string(weight) + "|" + std::to_string(t->y));
  }
  return trace;
}

struct Page {
  FixedMetrics metrics;
  RecordingCanvas dc{metrics};
  ReportWriter w{dc, PageFurniture{}};
};

}  // namespace

// A failing check's row is red from its first piece to its verdict and black
// after it; a passing one stays black. The spacing before the words is the
// report's own.
TEST(BlockLine, CheckRowColoursAndWordsFollowTheVerdict) {
  struct Case {
    bool passed;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {false,
       {"red", "w|700|100", " = |700|100", "0.3|700|100", "       Ei rahulda!|700|100", "black"}},
      {true, {"w|400|100", " = |400|100", "0.1|400|100", "        Korras!|700|100", "black"}},
  };
  for (const Case& c : cases) {
    Page p;
    p.w.lineY = 100;
    {
      BlockLine row = BlockLine::CheckRow(p.w, 50, c.passed, c.passed ? kNormal : kBold);
      row.T("w").T(" = ").Val(c.passed ? 0.1 : 0.3, "%1.1f").Weight(kBold).Verdict(c.passed);
    }
    EXPECT_EQ(Trace(p.dc.List()), c.trace) << "passed " << c.passed;
  }
}

// Pieces go three to a run, and a number closes the run with the pieces
// before it: a Greek letter in a number's run is drawn 0.1·h higher than in a
// run of text alone. The exports depend on this grouping.
TEST(BlockLine, AGreekLetterIsRaisedOnlyInItsNumbersRun) {
  Page p;
  p.w.lineY = 100;
  BlockLine(p.w, 50)
      .Sym("a")
      .T(" = ")
      .Val(1, "%1.0f")
      .T("x")
      .T("y")
      .Sym("b")
      .T(" = ")
      .Val(2, "%1.0f");
  const std::vector<std::string> expected = {"α|400|99",    " = |400|100", "1|400|100",
                                             "x|400|100",   "y|400|100",   "β|400|100",
                                             " = |400|100", "2|400|100"};
  EXPECT_EQ(Trace(p.dc.List()), expected);
}

// A piece built on the fly outlives its expression, and an explicit y and a
// gap place the row.
TEST(BlockLine, KeepsTemporaryPiecesAndPlacesTheRow) {
  Page p;
  const std::string name = "Kiht";
  BlockLine(p.w, 50, 300).T(name + " T1").Gap(30).T("x");
  const auto& ops = p.dc.List().ops;
  std::vector<op::TextOut> texts;
  for (const DrawOp& o : ops)
    if (const auto* t = std::get_if<op::TextOut>(&o)) texts.push_back(*t);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Kiht T1");
  EXPECT_EQ(texts[0].y, 300);
  EXPECT_EQ(texts[1].x, 50 + texts[0].width + 30);
  EXPECT_EQ(p.w.runX, texts[1].x + texts[1].width);
}
