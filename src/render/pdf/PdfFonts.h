// The faces a PDF's texts are drawn in. Each face is embedded at the end as
// a subset of the glyphs drawn with it, keeping their glyph numbers, which
// the page content uses as character codes; a map from those codes to
// Unicode lets a reader search and copy the text.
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
  const QRawFont& Raw(int face) const { return faces_[face].raw; }
  // The resource name the page content selects the face by: "F1", "F2" …
  const std::string& ResourceName(int face) const { return faces_[face].resource; }

  // The glyph's advance in thousandths of the em, as the file's widths give it.
  double Width(int face, std::uint32_t glyph) const {
    const std::vector<double>& widths = faces_[face].widths;
    return glyph < widths.size() ? widths[glyph] : 0;
  }
  // Records the glyph as drawn, to be embedded.
  void Use(int face, std::uint32_t glyph);
  // Whether the glyph has its character, for the map to Unicode.
  bool HasCharacter(int face, std::uint32_t glyph) const;
  // Gives the glyph its character; of several, the lowest is kept.
  void SetCharacter(int face, std::uint32_t glyph, char32_t character);

  // Whether any face needs a reader of PDF 1.6 (a face with PostScript outlines).
  bool NeedsVersion16() const;
  // Writes every face that was drawn with; returns the entries of the
  // page's /Font resource dictionary.
  std::string Write(File& file);

 private:
  struct Face {
    QRawFont raw;
    // The tables read so far, each read once: a read copies the table.
    std::vector<std::pair<std::uint32_t, QByteArray>> tables;
    const QByteArray& Table(const char* tag);
    QString family, style;
    std::string resource;
    bool postscriptOutlines = false;  // CFF, not TrueType
    double unitsPerEm = 1000;
    double bbox[4] = {0, 0, 0, 0};  // thousandths of the em
    double ascent = 0, descent = 0, capHeight = 0, italicAngle = 0;
    int weight = 400;
    bool fixedPitch = false;
    std::vector<double> widths;       // by glyph, thousandths of the em
    std::vector<char> used;           // by glyph
    std::vector<char32_t> character;  // by glyph; 0: none known
  };
  static Face Describe(const QRawFont& raw);
  void WriteFace(File& file, Face& face, int number);

  std::vector<Face> faces_;
  std::vector<std::pair<QRawFont, int>> known_;  // each face object seen, by its number
};

}  // namespace pdf
