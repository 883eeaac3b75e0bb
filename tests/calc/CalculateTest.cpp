// Calculate runs every unit whatever the project prints, and lists every
// check in the order the report prints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Calculate.h"

namespace {

std::vector<std::string> Names(const std::vector<CheckRecord>& checks) {
  std::vector<std::string> names;
  for (const CheckRecord& check : checks) names.push_back(check.block + " " + check.name);
  return names;
}

}  // namespace

TEST(Calculate, EveryCheckInReportOrderWhateverIsPrinted) {
  CVELMORDoc noStirrups;
  noStirrups.m_stirrupLegs = 0;
  CVELMORDoc overloaded;
  overloaded.m_MEd = 5000;
  struct Case {
    const char* what;
    CVELMORDoc doc;
    std::vector<std::string> names;
  } const cases[] = {
      // Four Ø12 top bars are checked against A_s,max; the shear diagram falls
      // from 600 kN into two stirrup regions (210 and 290 mm); K = 0.040 <
      // K_bal = 0.197 needs no compression steel, so only A_s,req is checked.
      {"new project",
       CVELMORDoc{},
       {"bending M_Rd", "bending A_s,min", "bending A_s,max", "bending A'_s,max", "cracks sigma_s",
        "cracks w_k", "cracks A_s,min", "deflection w", "stirrups V_Rd,max 1", "stirrups V_Rd,s 1",
        "stirrups V_Rd,max 2", "stirrups V_Rd,s 2", "required A_s,req"}},
      // Without stirrup legs there are no regions to check.
      {"no stirrups",
       noStirrups,
       {"bending M_Rd", "bending A_s,min", "bending A_s,max", "bending A'_s,max", "cracks sigma_s",
        "cracks w_k", "cracks A_s,min", "deflection w", "required A_s,req"}},
      // K = 5000·10⁶/(30·600·838²) = 0.396 > K_bal: the compression steel is
      // designed and checked before the tension steel.
      {"5000 kNm",
       overloaded,
       {"bending M_Rd", "bending A_s,min", "bending A_s,max", "bending A'_s,max", "cracks sigma_s",
        "cracks w_k", "cracks A_s,min", "deflection w", "stirrups V_Rd,max 1", "stirrups V_Rd,s 1",
        "stirrups V_Rd,max 2", "stirrups V_Rd,s 2", "required A'_s,req", "required A_s,req"}},
  };
  for (const Case& c : cases) {
    const Results r = Calculate(c.doc);
    EXPECT_EQ(Names(r.checks), c.names) << c.what;
    // What the project prints changes nothing that is calculated.
    CVELMORDoc all = c.doc;
    all.m_showConcrete = all.m_showSteel = all.m_showBending = all.m_showCracks = 1;
    all.m_showShearConcrete = all.m_showStirrups = all.m_showRequiredSteel = 1;
    all.m_showDeflection = 1;
    const Results printed = Calculate(all);
    ASSERT_EQ(printed.checks.size(), r.checks.size()) << c.what;
    for (size_t i = 0; i < r.checks.size(); ++i) {
      EXPECT_EQ(printed.checks[i].E_d, r.checks[i].E_d) << c.what << " " << i;
      EXPECT_EQ(printed.checks[i].passed, r.checks[i].passed) << c.what << " " << i;
    }
  }
}

// The bending set-up decides once whether the compression bars count, and
// every later unit reads A_s2 as it leaves it. Bars 400 mm below the top
// face lie below the neutral axis (x_0 = 122.9 mm for six Ø24 alone) and
// are left out.
TEST(Calculate, CompressionBarsLeftOutByTheSetUpAreLeftOutEverywhere) {
  CVELMORDoc doc;
  doc.m_compression[1].clearGap = 400;
  const Results r = Calculate(doc);
  EXPECT_FALSE(r.ws.compressionSteelCounts);
  EXPECT_DOUBLE_EQ(r.ws.A_s2, 0);
  EXPECT_GT(r.ws.A_s2_bars, 0);  // 4·π·12²/4 = 452.4 mm², as drawn
  EXPECT_DOUBLE_EQ(r.required.A_s2, 0);
  EXPECT_DOUBLE_EQ(r.ws.As2_over_As, 0);
}
