// Text widths from the installed Liberation faces. The faces are metric
// compatible with Times New Roman and Arial, whose widths are public: a
// digit is 1/2 em in Times and 0.556 em (1139/2048) in Arial, a blank 1/4 em
// in Times. A font of cell height h has an em of h·upem/(ascender − descender),
// 2048/2268 of h for Liberation Serif (1825 + 443) and 2048/2288 for Liberation
// Sans (1854 + 434).
#include <gtest/gtest.h>

#include "report/fonts/TextShaper.h"

namespace {

Font Face(const char* face, int height, int weight = 400) {
  Font font;
  font.face = face;
  font.height = height;
  font.weight = weight;
  return font;
}

bool FontsInstalled() { return InstalledLiberationFonts().Complete(); }

}  // namespace

TEST(TextShaper, WidthsOfTheMetricCompatibleFaces) {
  if (!FontsInstalled()) GTEST_SKIP() << InstalledFontsProblem();
  TextShaper shaper;
  struct Case {
    Font font;
    const char* text;
    int width;
  } cases[] = {
      // 4 · 1024 units · 19/2268 = 34.3
      {Face("Times New Roman", 19), "2024", 34},
      // Bold digits are as wide: 34.3
      {Face("Times New Roman", 19, 700), "2024", 34},
      // 3 digits and 2 blanks: (3 · 1024 + 2 · 512) · 100/2268 = 180.6
      {Face("Times New Roman", 100), "1 2 3", 181},
      // 2 · 1139 · 14/2288 = 13.9
      {Face("Arial", 14), "10", 14},
      // 10 · 1139 · 100/2288 = 497.8
      {Face("Arial", 100, 700), "0123456789", 498},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font.face) + " " + c.text);
    const TextSize size = shaper.Measure(c.font, c.text);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.font.height);
  }
}

TEST(TextShaper, TextsTheFaceLacksOrThatNeedShapingStillMeasure) {
  if (!FontsInstalled()) GTEST_SKIP() << InstalledFontsProblem();
  TextShaper shaper;
  const Font serif = Face("Times New Roman", 100);
  // "Symbol" text arrives as Unicode Greek and measures in the serif face.
  EXPECT_EQ(shaper.Measure(Face("Symbol", 100), "γ").width, shaper.Measure(serif, "γ").width);
  EXPECT_GT(shaper.Measure(serif, "γ").width, 0);
  // A combining acute adds no width to its letter.
  EXPECT_EQ(shaper.Measure(serif, "e\xCC\x81").width, shaper.Measure(serif, "e").width);
  // A character no face has is a missing-glyph box, not nothing.
  EXPECT_GT(shaper.Measure(serif, "\xE4\xB8\xAD").width, 0);
  // Broken UTF-8 measures as replacement characters instead of reading past the text.
  EXPECT_GT(shaper.Measure(serif, "\xC3").width, 0);
  // Kerning stays off: "AV" is as wide as "A" and "V" apart.
  EXPECT_EQ(shaper.Shape(FaceId::Serif, "AV").advance,
            shaper.Shape(FaceId::Serif, "A").advance + shaper.Shape(FaceId::Serif, "V").advance);
}

TEST(TextShaper, FacesWithoutFilesMeasureAsBlanksOfHalfTheHeight) {
  const LiberationFonts none({"", "", "", "not a font"});
  EXPECT_FALSE(none.Complete());
  TextShaper shaper(none);
  EXPECT_EQ(shaper.Measure(Face("Arial", 20), "abc").width, 30);
}
