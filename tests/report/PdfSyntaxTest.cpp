// The pieces the PDF writer writes its file from.
#include <gtest/gtest.h>
#include <zlib.h>

#include <clocale>
#include <limits>
#include <string>

#include "report/pdf/PdfSyntax.h"

// AppendNumber rounds to `decimals` places, drops trailing zeros and a bare point, and writes no
// exponent, no negative zero, and 0 for NaN or infinity. For example, -0.0004 rounds to -0.000 and
// is written 0, and 1136.34375 becomes 1136.344.
TEST(PdfSyntax, NumbersAreShortAndTheSameInEveryLocale) {
  struct Case {
    double value;
    int decimals;
    const char* written;
  };
  const Case cases[] = {
      {0, 3, "0"},
      {42, 3, "42"},
      {-7, 0, "-7"},
      {12.5, 3, "12.5"},
      {-3.25, 3, "-3.25"},
      {1136.34375, 3, "1136.344"},  // rounded to the last decimal
      {0.0005, 3, "0.001"},
      {-0.0004, 3, "0"},  // never "-0"
      {2.0000001, 3, "2"},
      {0.661066667, 6, "0.661067"},
      {0.05, 1, "0.1"},
      {1e20, 3, "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), 3, "0"},
      {std::numeric_limits<double>::infinity(), 3, "0"},
  };
  // A comma-decimal locale, where it can be had, must not reach the file.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // setlocale may overwrite the string it returned on a later call, so the name is copied before
  // the locale changes. A null answer falls back to C.
  const std::string saved = previous ? previous : "C";
  // If the comma locale is missing, the call fails and the cases run in the saved locale.
  std::setlocale(LC_NUMERIC, "et_EE.UTF-8");
  for (const Case& c : cases) {
    std::string out;
    pdf::AppendNumber(out, c.value, c.decimals);
    EXPECT_EQ(out, c.written) << c.value;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Plain printable ASCII goes between parentheses with (, ) and backslash escaped. Anything else, a
// tab included, becomes UTF-16BE hex after the FEFF mark. So ü is 00FC, and U+1D6FC, 0xD6FC above
// 0x10000, splits into 0xD800 + 0x35 and 0xDC00 + 0x2FC, giving D835 DEFC.
TEST(PdfSyntax, TextStringsAreLiteralWhenPlainAndUtf16Otherwise) {
  struct Case {
    const char* utf8;
    const char* written;
  };
  const Case cases[] = {
      {"Tala", "(Tala)"},
      {"Tala (b1.vlm) \\ x", "(Tala \\(b1.vlm\\) \\\\ x)"},
      {"", "()"},
      {"Sild ü", "<FEFF00530069006C0064002000FC>"},
      {"σ ≤ 1", "<FEFF03C30020226400200031>"},
      {"\xF0\x9D\x9B\xBC", "<FEFFD835DEFC>"},  // a letter past the 16-bit plane: a surrogate pair
      {"a\xFF", "<FEFF0061FFFD>"},             // a byte that is no UTF-8
      {"tab\there", "<FEFF00740061006200090068006500720065>"},
  };
  for (const Case& c : cases) {
    std::string out;
    pdf::AppendTextString(out, c.utf8);
    EXPECT_EQ(out, c.written) << c.utf8;
  }
}

// Each byte of a bad sequence yields its own U+FFFD: the overlong pair gives two, the encoded
// surrogate three, and the four bytes past U+10FFFF four. Valid letters around a stray
// continuation byte survive.
TEST(PdfSyntax, MalformedUtf8BecomesReplacementCharacters) {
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
  for (const Case& c : cases) {
    const std::vector<char32_t> points = pdf::CodePoints(c.utf8);
    EXPECT_EQ(std::u32string(points.begin(), points.end()), c.points);
  }
}

// Letters, digits, + and - pass through; a space, # and parentheses become # and two hex digits.
// Each call writes its own leading /, so names appended back to back stay apart.
TEST(PdfSyntax, NamesEscapeWhatANameCannotHold) {
  std::string out;
  pdf::AppendName(out, "ABCDEF+LiberationSans-Bold");
  pdf::AppendName(out, "A B#(x)");
  EXPECT_EQ(out, "/ABCDEF+LiberationSans-Bold/A#20B#23#28x#29");
}

// Empty input, a short content line, long runs of one byte and a run of NULs followed by text must
// all round-trip. value() throws if Deflate produced nothing, which stops the test.
TEST(PdfSyntax, CompressedStreamsInflateToTheirData) {
  for (const std::string& data : {std::string(), std::string("BT 50 92.656 Td"),
                                  std::string(100000, 'x'), std::string(70000, '\0') + "end"}) {
    const std::string packed = pdf::Deflate(data).value();
    // One spare byte lets an inflated result one byte too long fit and then fail the comparison,
    // and it keeps the buffer non-empty for empty data.
    std::string inflated(data.size() + 1, '\0');
    uLongf length = static_cast<uLongf>(inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                         reinterpret_cast<const Bytef*>(packed.data()),
                         static_cast<uLong>(packed.size())),
              Z_OK);
    inflated.resize(length);
    EXPECT_EQ(inflated, data) << data.size();
  }
}

// Objects may be filled in any order after Reserve. The reserved numbers come out as 1 and 2 here,
// as the obj headers checked below show.
TEST(PdfSyntax, TheFileIndexesEachObjectAtItsOffset) {
  pdf::File file;
  const int a = file.Reserve(), b = file.Reserve();
  file.Object(b, "<</Type /Pages /Kids [] /Count 0>>");
  file.Object(a, "<</Type /Catalog /Pages 2 0 R>>");
  const std::string bytes = file.Finish(a, b);
  EXPECT_EQ(bytes.rfind("%PDF-1.4\n", 0), 0u);
  const std::size_t xref = bytes.find("xref\n0 3\n");
  ASSERT_NE(xref, std::string::npos);
  EXPECT_NE(bytes.find("startxref\n" + std::to_string(xref) + "\n%%EOF\n"), std::string::npos);
  // Each entry is 20 bytes: offset, generation, in use.
  const std::size_t entries = xref + 9 + 20;
  // xref + 9 skips the 9-byte section header, and + 20 skips entry 0, the head of the free list.
  // Each entry is a 10-digit offset, then " 00000 n " and a newline.
  EXPECT_EQ(bytes.substr(entries, 20).substr(10), " 00000 n \n");
  // The offset digits must point exactly at the matching obj header in the file's bytes.
  const std::size_t first = std::stoul(bytes.substr(entries, 10));
  const std::size_t second = std::stoul(bytes.substr(entries + 20, 10));
  EXPECT_EQ(bytes.substr(first, 8), "1 0 obj\n");
  EXPECT_EQ(bytes.substr(second, 8), "2 0 obj\n");
}
