// The faces a PDF's texts are drawn in: the report's Liberation faces, each
// embedded at the end as a subset of the glyphs drawn with it. The page
// content's codes are the face's own glyph numbers, mapped to the subset's;
// a map from the codes to Unicode lets a reader search and copy the text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/fonts/LiberationFonts.h"
#include "report/pdf/PdfSyntax.h"

namespace pdf {

class Fonts {
 public:
  explicit Fonts(const LiberationFonts& faces) : faces_(faces) {}

  // Records the glyph as drawn, to be embedded, and gives the font resource
  // that draws it; its code is the glyph number, two bytes.
  int Use(FaceId face, std::uint32_t glyph);
  // The resource name the page content selects a font by: "F1", "F2" …
  const std::string& ResourceName(int font) const { return fonts_[font].name; }

  // The glyph's advance in thousandths of the em, as the file's widths give it.
  double Width(FaceId face, std::uint32_t glyph);
  // Whether the glyph has its character, for the map to Unicode.
  bool HasCharacter(FaceId face, std::uint32_t glyph) const;
  // Gives the glyph its character; of several, the lowest is kept.
  void SetCharacter(FaceId face, std::uint32_t glyph, char32_t character);

  // Writes every font that was drawn with; returns the entries of the
  // page's /Font resource dictionary.
  std::string Write(File& file);

 private:
  struct Used {
    int font = -1;                    // its resource, once drawn with
    std::vector<double> widths;       // by glyph, thousandths of the em
    std::vector<char> drawn;          // by glyph
    std::vector<char32_t> character;  // by glyph; 0: none known
  };
  struct Font {
    FaceId face;
    std::string name;
  };
  Used& Of(FaceId face);
  void WriteFace(File& file, const Font& font, int number);

  const LiberationFonts& faces_;
  std::array<Used, kFaceCount> used_;
  std::vector<Font> fonts_;  // in the order of first use
};

}  // namespace pdf
