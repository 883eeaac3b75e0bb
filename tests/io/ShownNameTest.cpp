#include <gtest/gtest.h>

#include <string>

#include "io/ShownName.h"

TEST(ShownName, ANameIsShownOnOneLineAndCanBeTypedBack) {
  const struct {
    std::string native;
    std::string shown;
  } cases[] = {
      {"tala.vlm", "tala.vlm"},
      {"koma %1 ja 'x'.vlm", "koma %1 ja 'x'.vlm"},  // printable: as it is
      {"Õun.vlm", "Õun.vlm"},
      {"\xf0\x9f\x92\x80.vlm", "\xf0\x9f\x92\x80.vlm"},  // U+1F480, beyond 16 bits
      {"r\xe9.txt", "$'r\\xe9.txt'"},                    // Windows-1257 é
      {"a\xc3", "$'a\\xc3'"},                            // a UTF-8 pair cut short
      {"\xed\xa0\x80.vlm", "$'\\xed\\xa0\\x80.vlm'"},    // a surrogate in UTF-8 form
      {"a\nb.vlm", "$'a\\nb.vlm'"},
      {"a\tb\r'\\\x01\x7f.vlm", "$'a\\tb\\r\\'\\\\\\x01\\x7f.vlm'"},
      {"\xc2\x85.vlm", "$'\\u0085.vlm'"},  // a control character of Latin-1
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownPath(c.native), c.shown) << testing::PrintToString(c.native);
}

TEST(ShownName, ANameAsTextMarksEachByteThatIsNoCharacter) {
  EXPECT_EQ(NameAsText("Õunapuu \xf0\x9f\x98\x80.vlm"), "Õunapuu \xf0\x9f\x98\x80.vlm");
  EXPECT_EQ(NameAsText("p\xe9\xff.vlm"), "p??.vlm");
  EXPECT_EQ(NameAsText("\xe2\x82"), "??");  // a character cut short: each of its bytes
}
