// Which text cells must stay opaque on paper: those over something drawn
// before them or in a ground other than paper white; a text rewritten at the
// same place is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/RecordingCanvas.h"
#include "report/TextCells.h"
#include "report/TextMeasurer.h"

namespace {

// Every text 10 units a letter and 20 high.
DisplayList Draw(const std::function<void(ReportCanvas&)>& draw) {
  // Static, so every case is measured by the same metrics object.
  static FixedMetrics metrics;
  RecordingCanvas dc(metrics);
  dc.SelectFont({"Arial", 20, 400});
  draw(dc);
  return dc.TakeList();
}

// The expected list holds one CellPaint per TextOut, in the order drawn.
struct Case {
  const char* name;
  std::function<void(ReportCanvas&)> draw;
  std::vector<CellPaint> expected;
};

constexpr Color kGrey{200, 200, 200};

}  // namespace

TEST(TextCells, PlanByWhatLiesUnderEachCell) {
  using enum CellPaint;
  const std::vector<Case> cases = {
      {"alone on the page", [](ReportCanvas& dc) { dc.TextOut(100, 100, "abc"); }, {OnBlank}},
      {"pieces of a run that only touch",
       [](ReportCanvas& dc) {
         dc.TextOut(100, 100, "abc");
         // "abc" ends at 100 + 3·10 = 130, where "d" begins, so the two cells meet but do not
         // overlap.
         dc.TextOut(130, 105, "d");  // a subscript right after
         dc.TextOut(140, 100, "ef");
       },
       {OnBlank, OnBlank, OnBlank}},
      {"a later text over an earlier one",
       [](ReportCanvas& dc) {
         dc.TextOut(100, 100, "abc");
         // "xyz" spans 120 to 150 and starts 10 lower, so it overlaps the right part of "abc".
         // Only the later text is marked.
         dc.TextOut(120, 110, "xyz");
       },
       {OnBlank, Opaque}},
      {"a line drawn before under the cell",
       [](ReportCanvas& dc) {
         dc.MoveTo(0, 110);
         dc.LineTo(500, 110);
         dc.TextOut(100, 100, "abc");
       },
       {Opaque}},
      {"a line just below the cell is within reach of a wide pen",
       [](ReportCanvas& dc) {
         // The line's pen width counts, not just its centre line: a thin pen at 124 would miss the
         // cell.
         dc.SelectPen({PenStyle::Solid, 6, kBlack});
         dc.MoveTo(0, 124);
         dc.LineTo(500, 124);
         dc.TextOut(100, 100, "abc");
       },
       {Opaque}},
      {"a line drawn after does not count",
       [](ReportCanvas& dc) {
         dc.TextOut(100, 100, "abc");
         dc.MoveTo(0, 110);
         dc.LineTo(500, 110);
       },
       {OnBlank}},
      {"inside a hollow frame",
       [](ReportCanvas& dc) {
         // A hollow brush leaves the inside unpainted, so only the frame's edges count, and they
         // are far from the text.
         dc.SelectBrush({true, kBlack});
         dc.Rectangle(10, 10, 800, 800);
         dc.TextOut(100, 100, "abc");
       },
       {OnBlank}},
      {"inside a white box",
       [](ReportCanvas& dc) {
         // The default fill is white, the same as the paper, so a filled box does not count here.
         dc.Rectangle(10, 10, 800, 800);
         dc.TextOut(100, 100, "abc");
       },
       {OnBlank}},
      {"on a grey box",
       [](ReportCanvas& dc) {
         dc.SelectBrush({false, kGrey});
         dc.Rectangle(10, 10, 800, 800);
         dc.TextOut(100, 100, "abc");
       },
       {Opaque}},
      {"on a circle",
       [](ReportCanvas& dc) {
         dc.Ellipse(90, 90, 120, 120);
         dc.TextOut(100, 100, "abc");
       },
       {Opaque}},
      {"a grey ground is not paper",
       [](ReportCanvas& dc) {
         // The ground in effect at each TextOut decides. Setting it back to white makes the second
         // text plain again.
         dc.SetBkColor(kGrey);
         dc.TextOut(100, 100, "abc");
         dc.SetBkColor(kWhite);
         dc.TextOut(100, 300, "abc");
       },
       {Opaque, OnBlank}},
      {"a page number rewritten in place",
       [](ReportCanvas& dc) {
         // Both texts are five characters wide at the same anchor, so the second covers the first
         // completely.
         dc.TextOut(680, 1125, "1 / 1");
         dc.TextOut(680, 1125, "1 / 2");
       },
       {Hidden, Opaque}},
      {"a shorter text does not hide a longer one",
       [](ReportCanvas& dc) {
         // Seven characters against five: part of the first text stays visible, so it is kept.
         dc.TextOut(680, 1125, "10 / 10");
         dc.TextOut(680, 1125, "1 / 2");
       },
       {OnBlank, Opaque}},
      {"a turned text reaches around its anchor",
       [](ReportCanvas& dc) {
         dc.MoveTo(60, 60);
         dc.LineTo(60, 70);
         // The fourth font value turns the text, so the cell no longer lies only right of and
         // below (100, 100), and it reaches the short line at x 60.
         dc.SelectFont({"Arial", 20, 400, 900});
         dc.TextOut(100, 100, "abc");
       },
       {Opaque}},
      {"far apart in y, as on other pages",
       [](ReportCanvas& dc) {
         dc.MoveTo(0, 110);
         dc.LineTo(900, 110);
         // These texts are one and five page heights below the line at 110, so the line must not
         // mark them.
         dc.TextOut(100, 1229 + 100, "abc");
         dc.TextOut(100, 5 * 1229 + 100, "abc");
       },
       {OnBlank, OnBlank}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlanTextCells(Draw(c.draw)), c.expected) << c.name;
}

// The line spans two million units in y but only x 500. None of the 200 texts at x 0 to 30 reaches
// it; the last one, at 490 to 520, does.
TEST(TextCells, AMarkAcrossTheWholeReportMeetsOnlyWhatItCrosses) {
  const DisplayList list = Draw([](ReportCanvas& dc) {
    dc.MoveTo(500, -1000000);
    dc.LineTo(500, 1000000);
    for (int i = 0; i < 200; ++i) dc.TextOut(0, i * 5000 - 500000, "abc");
    dc.TextOut(490, 0, "abc");
  });
  const std::vector<CellPaint> plan = PlanTextCells(list);
  // The plan has one entry per text, including the last one.
  ASSERT_EQ(plan.size(), 201u);
  EXPECT_EQ(std::count(plan.begin(), plan.end(), CellPaint::OnBlank), 200);
  EXPECT_EQ(plan.back(), CellPaint::Opaque);
}
