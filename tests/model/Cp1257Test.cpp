/*
 * Checks the conversion between UTF-8 and the Windows-1257 code page in both directions: a table
 * of known pairs, each byte from 0x01 to 0xFF on its own, and texts that either cannot be written
 * in the code page or are not valid UTF-8, for which Utf8ToCp1257 gives a result that tests false.
 */
#include <gtest/gtest.h>

#include "model/Cp1257.h"
#include "model/Utf8.h"

TEST(Cp1257, EstonianAndReportCharactersHaveTheirBytes) {
  struct Case {
    const char* utf8;
    const char* cp1257;
  } cases[] = {
      {"õäöüšž", "\xF5\xE4\xF6\xFC\xF0\xFE"},
      {"ÕÄÖÜŠŽ", "\xD5\xC4\xD6\xDC\xD0\xDE"},
      {"Ø²×", "\xA8\xB2\xD7"},
      {"€„“”–", "\x80\x84\x93\x94\x96"},
      {"ąčęėįųūĄŁ", "\xE0\xE8\xE6\xEB\xE1\xF8\xFB\xC0\xD9"},
      {"˙", "\xFF"},
      {"plain ASCII ~", "plain ASCII ~"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1257(c.utf8), c.cp1257) << c.utf8;
    EXPECT_EQ(Cp1257ToUtf8(c.cp1257), c.utf8) << c.utf8;
  }
}

TEST(Cp1257, EveryByteDecodesAndTheDefinedOnesEncodeBack) {
  const std::string undefined = "\x81\x83\x88\x8A\x8C\x90\x98\x9A\x9C\x9F\xA1\xA5";
  for (int b = 0x01; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1257ToUtf8(byte);
    ASSERT_TRUE(IsValidUtf8(utf8)) << b;
    if (undefined.find(byte) != std::string::npos) {
      // Kept as the character with the same number, which the code page cannot write.
      const std::string sameNumber = {static_cast<char>(0xC0 | (b >> 6)),
                                      static_cast<char>(0x80 | (b & 0x3F))};
      // The expected text is the two-byte UTF-8 form of code point b, for example b = 0x9F gives
      // 0xC0|2 = 0xC2 and 0x80|0x1F = 0x9F.
      EXPECT_EQ(utf8, sameNumber);
      EXPECT_FALSE(Utf8ToCp1257(utf8)) << b;
    } else {
      // A defined byte must come back as the very same single byte.
      EXPECT_EQ(Utf8ToCp1257(utf8), byte) << b;
    }
  }
}

TEST(Cp1257, TextsThatDoNotFitOrAreNotUtf8) {
  for (const char* text :
       {"σ", "ç", "日本", "😀", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(Utf8ToCp1257(text)) << text;
}
