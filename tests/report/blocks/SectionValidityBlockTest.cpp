// A section that cannot exist: its faults in red in place of the blocks,
// every check failing without a utilisation, and no row with a number that
// is not one or a verdict that passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/CheckSummary.h"
#include "support/BlockLines.h"
#include "support/PassRunner.h"

using namespace blocktest;

TEST(SectionValidityBlock, ImpossibleSectionsPassNothing) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
    std::vector<std::string> faults;
  };
  // h_w 12: the bottom bars' centres lie 12 - 40 - 10 - 12 = -50 mm below the
  // top, so d = -50; the top bars' centres at 40 + 10 + 6 = 56 > 12.
  CVELMORDoc shallow = AllBlocks();
  shallow.m_hw = 12;
  // M_Ed < 0 with no top bars: no tension steel on the top face.
  CVELMORDoc noTopBars = AllBlocks();
  noTopBars.m_MEd = -300;
  noTopBars.m_compression[1] = {0, 0, 0};
  // A flange narrower than its web.
  CVELMORDoc narrowFlange = AllBlocks();
  narrowFlange.m_bf = 400;
  narrowFlange.m_hf = 150;
  const Case cases[] = {
      {"h_w 12",
       shallow,
       {"– tõmbearmatuuri 1. kiht (Ø24.0) ei mahu ristlõike kõrgusesse: varraste kese on "
        "-50.0 mm ülemisest servast, ristlõike kõrgus h = 12.0 mm",
        "– survearmatuuri 1. kiht (Ø12.0) ei mahu ristlõike kõrgusesse: varraste kese on "
        "56.0 mm ülemisest servast, ristlõike kõrgus h = 12.0 mm",
        "– tõmbearmatuuri kasuskõrgus d = -50.0 mm ei ole positiivne"}},
      {"hogging without top bars",
       noTopBars,
       {"– ülemises servas ei ole tõmbearmatuuri (M_Ed = -300.0 kNm)"}},
      {"narrow flange",
       narrowFlange,
       {"– vöö laius b_f = 400.0 mm on väiksem kui seina laius b_w = 600.0 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordedPass r = RecordPass(c.doc);
    std::vector<std::string> expected = {"RISTLÕIKE ANDMED EI OLE VÕIMALIKUD"};
    expected.insert(expected.end(), c.faults.begin(), c.faults.end());
    expected.push_back("Sellise ristlõike kandevõimet ei saa arvutada: ükski kontroll ei rahulda.");
    std::vector<std::string> lines = LinesFrom(r, "RISTLÕIKE ANDMED");
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
    EXPECT_TRUE(AllInColor(LineWith(r.list, "RISTLÕIKE ANDMED"), kRed));
    EXPECT_TRUE(AllInColor(LineWith(r.list, c.faults[0].substr(4)), kRed));

    // No block is printed, and nothing in the report is a number that is
    // not one, or passes.
    const std::string text = r.Text();
    EXPECT_EQ(text.find("PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS"), std::string::npos);
    for (const char* word : {"nan", "inf", "Korras!"})
      EXPECT_EQ(text.find(word), std::string::npos) << word;
    ASSERT_FALSE(r.results.checks.empty());
    for (const CheckRecord& check : r.results.checks) {
      EXPECT_FALSE(check.passed) << check.name;
      EXPECT_EQ(UtilisationText(check), "—") << check.name;
    }
    EXPECT_NE(text.find("M Rd\t6.1\t—\t—\t—\tEi rahulda!"), std::string::npos);
  }
  // The default section can exist: no such block.
  EXPECT_EQ(RecordPass(AllBlocks()).Text().find("RISTLÕIKE ANDMED"), std::string::npos);
}
