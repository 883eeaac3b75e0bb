// The faces a PDF's texts are drawn in. Each face is embedded at the end as
// a subset of the glyphs drawn with it; the page content's codes are the
// face's own glyph numbers, mapped to the subset's. A face with no outlines
// a PDF can embed becomes fonts drawn from its glyphs' paths. A map from the
// codes to Unicode lets a reader search and copy the text.
#pragma once

#include <QRawFont>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "render/pdf/PdfSyntax.h"

namespace pdf {

class Fonts {
 public:
  // The face's number in this document, given at its first use.
  int FaceOf(const QRawFont& face);

  // Where the page content finds a glyph: the font resource and the code.
  struct Code {
    int font;            // see ResourceName
    std::uint16_t code;  // a glyph number (two bytes) or a place in a drawn font (one)
    bool wide;
  };
  // Records the glyph as drawn, to be embedded, and gives its code.
  Code Use(int face, std::uint32_t glyph);
  // The resource name the page content selects a font by: "F1", "F2" …
  const std::string& ResourceName(int font) const { return fonts_[font].name; }

  // The glyph's advance in thousandths of the em, as the file's widths give it.
  double Width(int face, std::uint32_t glyph) {
    const Face& f = faces_[face];
    if (glyph < f.widths.size() && f.widths[glyph] >= 0) return f.widths[glyph];
    return MeasureWidth(face, glyph);
  }
  // Whether the glyph has its character, for the map to Unicode.
  bool HasCharacter(int face, std::uint32_t glyph) const;
  // Gives the glyph its character; of several, the lowest is kept.
  void SetCharacter(int face, std::uint32_t glyph, char32_t character);

  // Whether any face needs a reader of PDF 1.6 (a face with PostScript outlines).
  bool NeedsVersion16() const;
  // Writes every font that was drawn with; returns the entries of the
  // page's /Font resource dictionary.
  std::string Write(File& file);

 private:
  enum class Outlines {
    TrueType,
    PostScript,  // CFF in an OpenType face
    // No outlines a PDF can embed (a Type 1 face): the glyphs are drawn
    // from their paths, in fonts of up to 256 glyphs each.
    Paths,
  };
  struct Face {
    QRawFont raw;
    // The tables read so far, each read once: a read copies the table.
    std::vector<std::pair<std::uint32_t, QByteArray>> tables;
    const QByteArray& Table(const char* tag);
    QString family, style;
    Outlines outlines = Outlines::TrueType;
    double unitsPerEm = 1000;
    double bbox[4] = {0, 0, 0, 0};  // thousandths of the em
    double ascent = 0, descent = 0, capHeight = 0, italicAngle = 0;
    int weight = 400;
    bool fixedPitch = false;
    std::vector<double> widths;        // by glyph, thousandths of the em; -1: not yet known
    std::vector<char> used;            // by glyph
    std::vector<char32_t> character;   // by glyph; 0: none known
    std::vector<int> fonts;            // its fonts, in the order of first use
    std::vector<int> drawnPlace;       // Paths: by glyph, its place among the drawn; -1: none
    std::vector<std::uint32_t> drawn;  // Paths: the glyphs in the order of first use
  };
  struct Font {
    int face;
    std::string name;
    int first = 0;  // Paths: the place of its first glyph in the face's drawn glyphs
  };
  static Face Describe(const QRawFont& raw);
  double MeasureWidth(int face, std::uint32_t glyph);
  int AddFont(int face, int first);
  void WriteFace(File& file, Face& face, int number);
  void WriteDrawnFont(File& file, Face& face, const Font& font, int number);

  std::vector<Face> faces_;
  std::vector<Font> fonts_;
  std::vector<std::pair<QRawFont, int>> known_;  // each face object seen, by its number
};

}  // namespace pdf
