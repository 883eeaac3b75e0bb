// Texts shaped with HarfBuzz on the report's faces, and measured from that:
// the one source of text widths for the screen, print, every export and the
// web page. Each text is shaped once and kept; a shaper serves one thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "report/TextMeasurer.h"
#include "report/fonts/LiberationFonts.h"

struct ShapedText {
  struct Glyph {
    std::uint32_t id;
    double x, y;  // font units from the start of the baseline, y upward
  };
  double advance = 0;  // font units
  std::vector<Glyph> glyphs;
};

class TextShaper : public TextMeasurer {
 public:
  explicit TextShaper(const LiberationFonts& fonts = InstalledLiberationFonts()) : fonts_(fonts) {}

  const LiberationFonts& Fonts() const { return fonts_; }
  const ShapedText& Shape(FaceId face, std::string_view text);
  // The width rounded to whole report units, the height the font's cell.
  TextSize Measure(const Font& font, std::string_view text) override;
  // Report units per font unit of `font`'s face at its height.
  double Scale(const Font& font) const;

 private:
  ShapedText ShapeDirectly(const LiberationFonts::Face& face, const std::u32string& text,
                           bool& done) const;
  ShapedText ShapeFully(const LiberationFonts::Face& face, std::string_view text) const;

  const LiberationFonts& fonts_;
  std::unordered_map<std::string, ShapedText> texts_[kFaceCount];
};
