/*
 * Builds the four HarfBuzz faces the report measures and draws with, either from byte strings or
 * blobs handed in or from font files read once from a folder. Each blob becomes a face and a font,
 * both made immutable, with the em size, glyph count and horizontal extents kept beside them; the
 * destructor releases all three. The installed set lives in a function-local static, so the first
 * call to either accessor reads the files, and later calls share those fonts and the first problem
 * met.
 */
#include "report/fonts/LiberationFonts.h"

#include <hb.h>

#include <cstdlib>
#include <utility>

#ifndef VELMOR_FONT_DIR
// The build's default folder, used when the environment variable is unset or empty.
#define VELMOR_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif

const std::array<const char*, kFaceCount> kLiberationFileNames = {
    "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf"};

FaceId FaceFor(const Font& font) {
  // A weight of 700 or more picks the bold face: "Arial" at 700 gives SansBold, any other face
  // name at 400 gives Serif.
  const bool bold = font.weight >= 700;
  if (font.face == "Arial") return bold ? FaceId::SansBold : FaceId::Sans;
  return bold ? FaceId::SerifBold : FaceId::Serif;
}

namespace {

std::array<hb_blob_t*, kFaceCount> Blobs(std::array<std::string, kFaceCount>& files) {
  std::array<hb_blob_t*, kFaceCount> blobs{};
  for (int i = 0; i < kFaceCount; ++i) {
    // Each string moves to the heap so its bytes outlive the caller's array, which is left holding
    // moved-from strings; the blob's destroy callback deletes the string when HarfBuzz drops the
    // blob.
    auto* bytes = new std::string(std::move(files[i]));
    blobs[i] =
        hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()), HB_MEMORY_MODE_READONLY,
                       bytes, [](void* owned) { delete static_cast<std::string*>(owned); });
  }
  return blobs;
}

}  // namespace

LiberationFonts::LiberationFonts(std::array<std::string, kFaceCount> files)
    : LiberationFonts(Blobs(files)) {}

LiberationFonts::LiberationFonts(const std::array<hb_blob_t*, kFaceCount>& blobs) {
  for (int i = 0; i < kFaceCount; ++i) {
    Face& f = faces_[i];
    f.blob = blobs[i];
    f.face = hb_face_create(f.blob, 0);
    hb_face_make_immutable(f.face);
    f.font = hb_font_create(f.face);
    hb_font_make_immutable(f.font);
    // An empty blob yields a face with zero glyphs, which Complete reports and TextShaper::Measure
    // checks before shaping.
    f.unitsPerEm = static_cast<int>(hb_face_get_upem(f.face));
    f.glyphCount = static_cast<int>(hb_face_get_glyph_count(f.face));
    hb_font_extents_t extents{};
    hb_font_get_h_extents(f.font, &extents);
    f.ascender = extents.ascender;
    f.descender = extents.descender;
  }
}

LiberationFonts::~LiberationFonts() {
  for (Face& f : faces_) {
    // Released font first, then face, then blob, the reverse of the order they were made in.
    hb_font_destroy(f.font);
    hb_face_destroy(f.face);
    hb_blob_destroy(f.blob);
  }
}

bool LiberationFonts::Complete() const {
  for (const Face& f : faces_)
    if (f.glyphCount == 0) return false;
  return true;
}

namespace {

struct Installed {
  std::string problem;
  LiberationFonts fonts;

  // Mapped, not read: a pass touches a small part of each file.
  static std::array<hb_blob_t*, kFaceCount> Read(std::string& problem) {
    const char* dir = std::getenv("VELMOR_FONT_DIR");
    const std::string folder = dir != nullptr && *dir != '\0' ? dir : VELMOR_FONT_DIR;
    std::array<hb_blob_t*, kFaceCount> blobs{};
    for (int i = 0; i < kFaceCount; ++i) {
      const std::string path = folder + "/" + kLiberationFileNames[i];
      blobs[i] = hb_blob_create_from_file_or_fail(path.c_str());
      // A missing file (null) and an empty one both end as the empty blob, so the fonts are still
      // built; only the first failing path is kept in problem.
      if (blobs[i] == nullptr || hb_blob_get_length(blobs[i]) == 0) {
        if (blobs[i] == nullptr) blobs[i] = hb_blob_get_empty();
        if (problem.empty())
          problem = path + ": cannot read the font (Debian's fonts-liberation2 installs it)";
      }
    }
    return blobs;
  }
  // problem is declared before fonts, so it already exists when Read writes to it during fonts'
  // initialization.
  Installed() : fonts(Read(problem)) {}
};

const Installed& TheInstalled() {
  static const Installed installed;
  return installed;
}

}  // namespace

const LiberationFonts& InstalledLiberationFonts() { return TheInstalled().fonts; }

const std::string& InstalledFontsProblem() { return TheInstalled().problem; }
