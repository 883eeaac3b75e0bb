/*
 * Checks that CheckSectionValidity, fed the workspace FillWorkingValues builds from a document,
 * reports exactly the expected list of fault messages for each altered section, and that
 * Possible() is true exactly when that list is empty. Each case applies its change to a fresh
 * default document, and its numbers appear in the messages with one decimal. The second test shows
 * VoidCheck turning a passing check into a failing one whose utilisation is NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/SectionValidity.h"

TEST(SectionValidity, FaultsInWordsWithTheirNumbers) {
  // 1e300 in fixed notation with one decimal: 301 digits before the point.
  char hugeDigits[400];
  // The 400-byte buffer holds the 301 digits, ".0" and the terminator, so the expected text
  // carries the whole number, untruncated.
  std::snprintf(hugeDigits, sizeof hugeDigits, "%.1f", 1e300);
  const std::string kHuge = hugeDigits;
  struct Case {
    const char* name;
    // A plain function pointer, so every case's lambda must capture nothing to convert to it.
    void (*change)(CVELMORDoc&);
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"default", [](CVELMORDoc&) {}, {}},
      // A section of flange only is a rectangle b_f × h_f.
      {"flange only", [](CVELMORDoc& d) { d.m_bw = 0, d.m_bf = 600, d.m_hf = 900; }, {}},
      // h = 12: the bottom row's centre at 12 - 40 - 10 - 12 = -50, the top
      // row's at 40 + 10 + 6 = 56 below the top, d = -50
      {"h_w 12 mm",
       [](CVELMORDoc& d) { d.m_hw = 12; },
       {"tõmbearmatuuri 1. kiht (Ø24.0) ei mahu ristlõike kõrgusesse: varraste kese on -50.0 mm "
        "ülemisest servast, ristlõike kõrgus h = 12.0 mm",
        "survearmatuuri 1. kiht (Ø12.0) ei mahu ristlõike kõrgusesse: varraste kese on 56.0 mm "
        "ülemisest servast, ristlõike kõrgus h = 12.0 mm",
        "tõmbearmatuuri kasuskõrgus d = -50.0 mm ei ole positiivne"}},
      {"hogging without top bars",
       [](CVELMORDoc& d) { d.m_MEd = -300, d.m_compression[1].barCount = 0; },
       {"ülemises servas ei ole tõmbearmatuuri (M_Ed = -300.0 kNm)"}},
      {"sagging without bottom bars",
       [](CVELMORDoc& d) { d.m_tension[1].barCount = 0; },
       {"alumises servas ei ole tõmbearmatuuri (M_Ed = 500.0 kNm)"}},
      {"negative web",
       [](CVELMORDoc& d) { d.m_bw = -600; },
       {"seina laius b_w = -600.0 mm on negatiivne"}},
      {"height not a number",
       [](CVELMORDoc& d) { d.m_hw = std::numeric_limits<double>::quiet_NaN(); },
       {"seina kõrgus h_w ei ole arv"}},
      {"no concrete",
       [](CVELMORDoc& d) { d.m_bw = d.m_hw = d.m_bf = d.m_hf = 0; },
       {"ristlõikel ei ole betooni: h = 0.0 mm, A_c = 0.0 mm²"}},
      {"flange narrower than the web",
       [](CVELMORDoc& d) { d.m_bf = 300, d.m_hf = 100; },
       {"vöö laius b_f = 300.0 mm on väiksem kui seina laius b_w = 600.0 mm"}},
      {"bottom flange narrower than the web",
       [](CVELMORDoc& d) { d.m_bfa = 400, d.m_hfa = 150; },
       {"alumise vöö laius b_f,a = 400.0 mm on väiksem kui seina laius b_w = 600.0 mm"}},
      // h = 900 + 200 = 1100: the flanges fill it, no web is left.
      {"flanges as deep as the section",
       [](CVELMORDoc& d) { d.m_bf = 800, d.m_hf = 200, d.m_bfa = 800, d.m_hfa = 900; },
       {"vööde paksus h_f + h_f,a = 200.0 + 900.0 mm ei ole väiksem kui ristlõike kõrgus h = "
        "1100.0 mm"}},
      {"bottom flange negative",
       [](CVELMORDoc& d) { d.m_bfa = -800, d.m_hfa = 150; },
       {"alumise vöö laius b_f,a = -800.0 mm on negatiivne"}},
      // Every digit of a huge dimension, none of the bytes after them.
      {"bottom flange 1e300 deep",
       [](CVELMORDoc& d) { d.m_bfa = 800, d.m_hfa = 1e300; },
       {"vööde paksus h_f + h_f,a = 0.0 + " + kHuge +
        " mm ei ole väiksem kui ristlõike kõrgus h = 900.0 mm"}},
      // an I-section: 800 × 150 flanges on a 300 web, h = 900
      {"I-section",
       [](CVELMORDoc& d) {
         // Comma operators chain the six assignments in one statement; all six take effect.
         d.m_bw = 300, d.m_hw = 750, d.m_bf = 800, d.m_hf = 150, d.m_bfa = 800, d.m_hfa = 150;
       },
       {}},
      // inside the stirrup of a 300 web: 300 - 80 - 20 = 200 mm < 10·25
      {"a row wider than the stirrup",
       [](CVELMORDoc& d) {
         // Ten Ø25 bars need 250 mm against the 200 mm inside the stirrup, so only the width fault
         // is expected, not the height.
         d.m_bw = 300, d.m_tension[1] = {25, 10, 0};
       },
       {"tõmbearmatuuri 1. kiht ei mahu rangi sisse: 10.0×Ø25.0 = 250.0 mm, rangi sees 200.0 "
        "mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh default document per case keeps one case's change from leaking into the next.
    CVELMORDoc doc;
    c.change(doc);
    const SectionValidity v = CheckSectionValidity(FillWorkingValues(doc));
    // Vector equality, so the faults must also come in the expected order and with nothing extra.
    EXPECT_EQ(v.faults, c.faults);
    EXPECT_EQ(v.Possible(), c.faults.empty());
  }
}

TEST(SectionValidity, AVoidedCheckFailsWithoutARatio) {
  // The demand 500 lies below the resistance 936.4, so the check passes before it is voided.
  CheckRecord check = MakeCheck("bending", "M_Rd", "6.1", 500, 936.4, "kNm");
  ASSERT_TRUE(check.passed);
  VoidCheck(check);
  EXPECT_FALSE(check.passed);
  // A voided check yields NaN rather than any ratio of its stored values.
  EXPECT_TRUE(std::isnan(check.Utilisation()));
}
