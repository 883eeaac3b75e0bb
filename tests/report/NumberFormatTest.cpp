/*
 * Pins FormatValue to printf's output in the C locale for one double: flags, width, precision, %%
 * and the l and ll length letters. NaN prints as nan whatever its sign, and infinities print as
 * inf or -inf, padded with spaces even under the 0 flag. FormatInts takes two ints.
 */
#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "report/NumberFormat.h"

TEST(NumberFormat, PrintsLikePrintfInTheCLocale) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {" = %3.2llf mm", 838.0, " = 838.00 mm"},
      {"%3.1lf MPa", 30, "30.0 MPa"},
      {" = %1.2lf", 1.5, " = 1.50"},
      {"%1.0lf", 3, "3"},
      {"%#.1lf", 2.25, "2.2"},  // round half to even as printf does
      {"%#.0lf", 2, "2."},
      {"%8.3f|", -1.5, "  -1.500|"},
      {"%-6.1f|", 2, "2.0   |"},
      {"%05.1f", 2, "002.0"},
      {"%+.1f", 2, "+2.0"},
      {"100%% %.0f", 7, "100% 7"},
      {"%.15g", 0.425, "0.425"},
      {"%.15g", 1e300, "1e+300"},
      {"%e", 1234.5, "1.234500e+03"},
      {"%3.2f", -0.0, "-0.00"},
      {"no conversion", 1, "no conversion"},
  };
  // Each failure names its format, so a broken case can be found among the sixteen.
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.format, c.value), c.expected) << c.format;
}

TEST(NumberFormat, NonFiniteValuesPrintOneWayPaddedToWidth) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatValue(" = %3.2llf mm", std::nan("")), " = nan mm");
  EXPECT_EQ(FormatValue("%6.1f", -std::nan("")), "   nan");
  EXPECT_EQ(FormatValue("%6.1f", inf), "   inf");
  EXPECT_EQ(FormatValue("%06.1f", -inf), "  -inf");
  EXPECT_EQ(FormatValue("%1.0lf", inf), "inf");
  EXPECT_EQ(FormatInts("%d / %d", 2, 3), "2 / 3");
}

TEST(NumberFormat, IgnoresACommaDecimalProcessLocale) {
  // If neither locale is installed, both calls return null and the check runs in whatever locale
  // is current.
  const char* chosen = std::setlocale(LC_ALL, "et_EE.UTF-8");
  if (chosen == nullptr) chosen = std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(FormatValue("%3.6lf", 500.25), "500.250000");
  // This resets to C rather than to the earlier locale, which leaves later tests in C.
  std::setlocale(LC_ALL, "C");
}
