#include "report/fonts/LiberationFonts.h"

#include <hb.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#ifndef VELMOR_FONT_DIR
#define VELMOR_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif

const std::array<const char*, kFaceCount> kLiberationFileNames = {
    "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf"};

FaceId FaceFor(const Font& font) {
  const bool bold = font.weight >= 700;
  if (font.face == "Arial") return bold ? FaceId::SansBold : FaceId::Sans;
  return bold ? FaceId::SerifBold : FaceId::Serif;
}

LiberationFonts::LiberationFonts(std::array<std::string, kFaceCount> files) {
  for (int i = 0; i < kFaceCount; ++i) {
    Face& f = faces_[i];
    f.bytes = std::move(files[i]);
    f.blob = hb_blob_create(f.bytes.data(), static_cast<unsigned>(f.bytes.size()),
                            HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    f.face = hb_face_create(f.blob, 0);
    hb_face_make_immutable(f.face);
    f.font = hb_font_create(f.face);
    hb_font_make_immutable(f.font);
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

  static std::array<std::string, kFaceCount> Read(std::string& problem) {
    const char* dir = std::getenv("VELMOR_FONT_DIR");
    const std::string folder = dir != nullptr && *dir != '\0' ? dir : VELMOR_FONT_DIR;
    std::array<std::string, kFaceCount> files;
    for (int i = 0; i < kFaceCount; ++i) {
      const std::string path = folder + "/" + kLiberationFileNames[i];
      std::ifstream in(path, std::ios::binary);
      files[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (files[i].empty() && problem.empty())
        problem = path + ": cannot read the font (Debian's fonts-liberation2 installs it)";
    }
    return files;
  }
  Installed() : fonts(Read(problem)) {}
};

const Installed& TheInstalled() {
  static const Installed installed;
  return installed;
}

}  // namespace

const LiberationFonts& InstalledLiberationFonts() { return TheInstalled().fonts; }

const std::string& InstalledFontsProblem() { return TheInstalled().problem; }
