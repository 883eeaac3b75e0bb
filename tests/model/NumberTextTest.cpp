// Numbers read as strtod and strtol read them in the "C" locale, in every
// locale and on every platform.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/NumberText.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Sentinel: a case with length 0 expects the variable to still hold it, showing that a failed read
// writes nothing.
constexpr double kUntouched = -777;

// Compares bit patterns so that -0.0 and 0.0 differ, as the "-0" and negative underflow cases
// need, while any two NaNs count as equal because "nan(123)" is only expected to be some NaN.
bool SameDouble(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;  // tells -0 from 0
}

}  // namespace

TEST(NumberText, ReadsTheFormsStrtodReads) {
  struct Case {
    const char* text;
    std::size_t length;  // 0: no number, the value untouched
    double value;
  } cases[] = {
      {"  \t\n12abc", 6, 12},
      {"+7e2", 4, 700},
      {".5", 2, 0.5},
      {"5.", 2, 5},
      {"1e", 1, 1},  // an exponent without digits is not part of the number
      {"1e+", 1, 1},
      {"00012.50e-1x", 11, 1.25},
      {"1,5", 1, 1},
      {"-0", 2, -0.0},
      {"0.1", 3, 0.1},
      {"-0x10", 5, -16},
      {"0X1P3", 5, 8},
      {"0x.8", 4, 0.5},
      {"0x", 1, 0},  // "0", then an "x" that starts nothing
      {"0xg", 1, 0},
      {"0x1p-1074", 9, std::numeric_limits<double>::denorm_min()},
      {"inf", 3, kInf},
      {"-Infinity", 9, -kInf},
      {"INFINITYx", 8, kInf},
      {"nan", 3, std::nan("")},
      {"nan(123)", 8, std::nan("")},
      {"nan(", 3, std::nan("")},
      // 2^1024 and past: an infinity; far below the smallest subnormal: zero.
      {"1.7976931348623159e308", 22, kInf},
      {"1e400", 5, kInf},
      {"-1e400", 6, -kInf},
      {"0x1p1024", 8, kInf},
      {"1e99999999999999999999", 22, kInf},
      {"1e-400", 6, 0},
      {"-1e-99999999999999999999", 24, -0.0},
      {"1.7976931348623157e308", 22, std::numeric_limits<double>::max()},
      {"4.9406564584124654e-324", 23, std::numeric_limits<double>::denorm_min()},
      {"2.2250738585072014e-308", 23, std::numeric_limits<double>::min()},
      // Not numbers.
      {"", 0, kUntouched},
      {"-", 0, kUntouched},
      {".", 0, kUntouched},
      {"e5", 0, kUntouched},
      {"+-5", 0, kUntouched},
      {"- 5", 0, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = kUntouched;
    // The length counts every character consumed, leading whitespace included: "  \t\n12abc" gives
    // 6, four blanks and then "12".
    EXPECT_EQ(ReadDouble(c.text, value), c.length);
    EXPECT_TRUE(SameDouble(value, c.value)) << value;
  }
}

TEST(NumberText, ReadsTheFullStopInACommaLocale) {
  // The locale is process-wide; the reset to "C" at the end is always reached because a failed
  // EXPECT does not return, so later tests run in "C".
  if (std::setlocale(LC_ALL, "et_EE.UTF-8") == nullptr) GTEST_SKIP() << "no et_EE.UTF-8 locale";
  double value = 0;
  EXPECT_EQ(ReadDouble("2.5", value), 3u);
  EXPECT_EQ(value, 2.5);
  // The comma is this locale's decimal separator, yet only "2" is taken: reading ignores the
  // locale.
  EXPECT_EQ(ReadDouble("2,5", value), 1u);
  std::setlocale(LC_ALL, "C");
}

// ReadInteger reads decimal only, so "0x10" stops after the "0"; text past the long long range is
// no number at all and leaves -777, where strtoll would clamp to the limit.
TEST(NumberText, ReadsDecimalIntegersInLongLongsRange) {
  struct Case {
    const char* text;
    std::size_t length;
    long long value;
  } cases[] = {
      {"12", 2, 12},
      {"  -12", 5, -12},
      {"+12x", 3, 12},
      {"0012", 4, 12},
      {"6.5", 1, 6},
      {"9223372036854775807", 19, std::numeric_limits<long long>::max()},
      {"-9223372036854775808", 20, std::numeric_limits<long long>::min()},
      {"9223372036854775808", 0, -777},
      {"-9223372036854775809", 0, -777},
      {"+-1", 0, -777},
      {"-", 0, -777},
      {"0x10", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    long long value = -777;
    EXPECT_EQ(ReadInteger(c.text, value), c.length);
    EXPECT_EQ(value, c.value);
  }
}
