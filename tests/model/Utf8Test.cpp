/*
 * Checks the UTF-8 helpers against fixed tables of inputs and expected outputs. IsValidUtf8
 * decides acceptance, CodePoints decodes bytes to code points, and AppendUtf16 encodes UTF-16
 * units as UTF-8 using a substitute that the caller chooses. Each test loops over its own cases
 * with EXPECT, so one failing case does not hide the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Utf8.h"

TEST(Utf8, WellFormedMeansNoOverlongSurrogateOrOutOfRange) {
  struct Case {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"abc", true},
      {"õ😀σ", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xF5\xE4", false},
      {"a\xC3", false},
      {"\xC0\xAF", false},
      {"\xE0\x80\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\x80", false},
      {"\xFF", false},
  };
  // Streaming c.bytes into the failure message shows which case failed. An empty input is expected
  // to count as well formed.
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8, EachMalformedByteBecomesOneReplacementCharacter) {
  struct Case {
    std::string utf8;
    std::u32string points;
  };
  const Case cases[] = {
      {"Õ", U"Õ"},
      {"\xC3", U"\uFFFD"},                                // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong form
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"a\x80"
       "b",
       U"a\uFFFDb"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePoints(c.utf8), c.points);
}

TEST(Utf8, Utf16PairsJoinAndLoneSurrogatesAreReplaced) {
  const struct {
    std::u16string units;
    std::string utf8;
  } cases[] = {
      {u"Õ\U0001F480x", "Õ\xF0\x9F\x92\x80x"},  // D83D DC80: one character
      {std::u16string{0xD83D, u'x'}, "?x"},     // high alone
      {std::u16string{u'x', 0xDC80}, "x?"},     // low alone
      {std::u16string{0xDC80, 0xD83D}, "??"},   // the wrong way round
      {std::u16string{0xD83D}, "?"},            // cut short
  };
  for (const auto& c : cases) {
    std::string out = "<";
    // AppendUtf16 appends to out rather than overwriting it, so the leading '<' must survive in
    // front of the encoded text.
    AppendUtf16(out, c.units, U'?');
    EXPECT_EQ(out, "<" + c.utf8) << c.utf8;
  }
}
