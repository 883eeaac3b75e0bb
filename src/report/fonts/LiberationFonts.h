// The report's four faces: Liberation Serif and Liberation Sans, regular and
// bold (metric-compatible with Times New Roman and Arial), as HarfBuzz faces
// made from the font files' bytes. Immutable once made, so threads share one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/ReportCanvas.h"

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

enum class FaceId : std::uint8_t { Serif, SerifBold, Sans, SansBold };
constexpr int kFaceCount = 4;

// "Arial" draws in Liberation Sans; "Times New Roman" and "Symbol" (whose
// Greek reaches the canvas as Unicode) in Liberation Serif.
FaceId FaceFor(const Font& font);

// The file names of the faces, in FaceId order.
extern const std::array<const char*, kFaceCount> kLiberationFileNames;

class LiberationFonts {
 public:
  // The files' bytes in FaceId order. A file that holds no face leaves that
  // face without glyphs: its texts measure as blanks of half the height.
  explicit LiberationFonts(std::array<std::string, kFaceCount> files);
  // The files' contents as HarfBuzz blobs, which the fonts take over.
  explicit LiberationFonts(const std::array<hb_blob_t*, kFaceCount>& blobs);
  ~LiberationFonts();
  LiberationFonts(const LiberationFonts&) = delete;
  LiberationFonts& operator=(const LiberationFonts&) = delete;

  // Whether every file held a face with glyphs.
  bool Complete() const;

  struct Face {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;  // scaled to font units
    int unitsPerEm = 1000;
    int ascender = 0, descender = 0;  // font units; the descender is negative
    int glyphCount = 0;
    // Font units of the cell (ascender to descender): a font of cell height
    // h report units draws h / cellUnits report units per font unit.
    double CellUnits() const { return ascender - descender > 0 ? ascender - descender : 1; }
  };
  const Face& Get(FaceId id) const { return faces_[static_cast<int>(id)]; }

 private:
  std::array<Face, kFaceCount> faces_;
};

// The faces read from the installed font files: the folder named by the
// environment variable VELMOR_FONT_DIR, else the one the program was built
// for (Debian's fonts-liberation2). Read once, on first use.
const LiberationFonts& InstalledLiberationFonts();
// Why a face is missing from InstalledLiberationFonts(); empty when none is.
const std::string& InstalledFontsProblem();
