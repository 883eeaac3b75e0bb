#include <gtest/gtest.h>

#include <string>

#include "io/NativePath.h"

TEST(NativePath, EveryNameKeepsItsBytesThroughAString) {
  const std::string names[] = {
      "tala.vlm",
      "Õunapuu tala.vlm",                  // UTF-8
      "p\xe9.vlm",                         // Windows-1257 é
      "\xd5unapuu.vlm",                    // Windows-1257 Õ, which starts a UTF-8 pair
      "a\xc3",                             // a UTF-8 pair cut short at the end
      "\xc0\xaf.vlm",                      // an overlong '/'
      "\xed\xa0\x80.vlm",                  // a surrogate in UTF-8 form
      "\xf4\x90\x80\x80",                  // past U+10FFFF
      "\xf0\x9f\x98\x80 \xff\xfe\x80.vlm"  // an emoji beside bytes that are no UTF-8
  };
  for (const std::string& name : names) {
    const QString path = PathFromNative(name);
    EXPECT_EQ(NativePath(path), name) << testing::PrintToString(name);
  }
  EXPECT_EQ(PathFromNative("Õunapuu tala.vlm"), QStringLiteral("Õunapuu tala.vlm"));
  EXPECT_EQ(NativePath(QStringLiteral("Õun")), "Õun");
}

TEST(NativePath, ANameIsShownOnOneLineAndCanBeTypedBack) {
  const struct {
    std::string native;
    QString shown;
  } cases[] = {
      {"tala.vlm", "tala.vlm"},
      {"koma %1 ja 'x'.vlm", "koma %1 ja 'x'.vlm"},  // printable: as it is
      {"Õun.vlm", "Õun.vlm"},
      {"r\xe9.txt", "$'r\\xe9.txt'"},
      {"a\nb.vlm", "$'a\\nb.vlm'"},
      {"a\tb\r'\\\x01\x7f.vlm", "$'a\\tb\\r\\'\\\\\\x01\\x7f.vlm'"},
      {"\xc2\x85.vlm", "$'\\u0085.vlm'"},  // a control character of Latin-1
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownPath(PathFromNative(c.native)), c.shown) << testing::PrintToString(c.native);
}
