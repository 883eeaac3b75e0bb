// 8.2(2): the steel block's rows on the bars' clear distances, printed and
// checked only where a distance is too small.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BlockLines.h"
#include "support/PassRunner.h"

using namespace blocktest;

TEST(BarFitRows, OnlyDistancesTooSmallArePrintedAndChecked) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> rows;  // after the depths and areas
    std::vector<std::string> checks;
  };
  CVELMORDoc steel;
  steel.m_showSteel = 1;
  // Inside the stirrup 600 - 2·40 - 2·10 = 500 mm: twelve Ø24 leave
  // (500 - 288)/11 = 19.3 mm < max(24; 20) = 24 mm.
  CVELMORDoc crowded = steel;
  crowded.m_tension[1].barCount = 12;
  // A second row 15 mm clear above the first: 15 < max(24; 24; 20) = 24 mm.
  CVELMORDoc close = steel;
  close.m_tension[2] = {24, 2, 15};
  const std::string note =
      "Täitematerjali tera suurus d g  ei ole teada: tingimus d g  + 5 mm jääb kontrollimata";
  const Case cases[] = {
      {"the default bars fit", steel, {}, {}},
      {"twelve Ø24 in a row",
       crowded,
       {"Kiht T1: varraste vaba vahe (b - n×Ø)/(n - 1) = 19.3 mm < max(Ø; 20 mm) = 24.0 mm"
        "       Ei rahulda!",
        note},
       {"a_h T1"}},
      {"rows 15 mm apart",
       close,
       {"Kiht T2: vaba vahe eelmise kihiga = 15.0 mm < max(Ø; 20 mm) = 24.0 mm       Ei rahulda!",
        note},
       {"a_v T2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(c.doc);
    const std::vector<std::string> lines = LinesFrom(r, "Survearmatuuri pindala A' ");
    ASSERT_GE(lines.size(), 1 + c.rows.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + c.rows.size()),
              c.rows);
    if (c.rows.empty()) {
      EXPECT_TRUE(LinesWith(r.list, "Täitematerjali").empty());
    } else {
      EXPECT_TRUE(AllInColor(LineWith(r.list, "Kiht T"), kRed));
    }
    std::vector<std::string> names;
    for (const CheckRecord& check : r.results.checks)
      if (check.block == "steel") {
        names.push_back(check.name);
        EXPECT_FALSE(check.passed);
        EXPECT_EQ(check.clause, "8.2(2)");
      }
    EXPECT_EQ(names, c.checks);
  }
}
