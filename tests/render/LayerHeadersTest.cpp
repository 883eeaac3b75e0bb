// Texts set into table columns, measured with the real faces: each ends
// before the next column's rule, at every zoom and in every export, since all
// of them replay the same recorded widths.
#include <gtest/gtest.h>

#include <string>

#include "render/RecordReport.h"

TEST(LayerHeaders, EachHeaderFitsItsColumnInTheRealFaces) {
  CVELMORDoc doc;
  doc.m_showSteel = 1;
  const DisplayList list = RecordReport(doc, ReportSettings{}).list;
  struct Header {
    std::string text;
    int x, rule;  // the header's place and the next column's rule
  };
  int seen = 0;
  for (int L : {50, 450}) {
    const Header headers[] = {{"Kihi nr", L, L + 46},
                              {"Raua Ø mm", L + 50, L + 126},
                              {"Rauade arv", L + 130, L + 206},
                              {"Puhas vahe mm", L + 210, L + 320}};
    for (const Header& h : headers)
      for (const DrawOp& o : list.ops)
        if (const auto* t = std::get_if<op::TextOut>(&o); t && t->text == h.text && t->x == h.x) {
          ++seen;
          EXPECT_LT(t->x + t->width, h.rule) << h.text << " at " << L;
        }
  }
  EXPECT_EQ(seen, 8);
}

// The summary's rows of blocks not printed carry a mark after the check's
// name; the longest names (the stirrup regions') keep it inside the column.
TEST(SummaryMarks, EachNotPrintedMarkEndsBeforeTheClauseColumn) {
  CVELMORDoc doc;  // prints no block: every row is marked
  doc.m_shearV = {1100, 1100, 820, 820, 610, 610, 455, 455, 455, 455, 455};  // four regions
  const DisplayList list = RecordReport(doc, ReportSettings{}).list;
  int seen = 0;
  for (const DrawOp& o : list.ops)
    if (const auto* t = std::get_if<op::TextOut>(&o);
        t && t->text.find("(ei trükita)") != std::string::npos) {
      ++seen;
      EXPECT_LT(t->x + t->width, 175) << t->text << " at " << t->lineY;
    }
  EXPECT_GE(seen, 15);
}
