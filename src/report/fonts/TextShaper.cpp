#include "report/fonts/TextShaper.h"

#include <hb.h>

#include <cmath>

#include "model/Utf8.h"

namespace {

// The numbers change with every edit; a long session must not grow the
// cache without end.
constexpr std::size_t kMaxCachedTexts = 20000;

// Whether shaping would pass the character through as it is, so the face's
// own glyph and advance are what shaping gives: Latin, Greek, punctuation
// and the mathematical signs, but no mark, control or format character.
bool PassesThroughShaping(char32_t c) {
  const bool plainBlock = (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x250) ||
                          (c >= 0x370 && c < 0x400) || (c >= 0x2000 && c < 0x2300);
  if (!plainBlock) return false;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
      return false;
    default:
      return true;
  }
}

}  // namespace

// Most texts are plain characters the face has: their glyphs and advances
// come from the face at a fraction of the shaper's cost, and the same.
ShapedText TextShaper::ShapeDirectly(const LiberationFonts::Face& face, const std::u32string& text,
                                     bool& done) const {
  ShapedText shaped;
  done = false;
  shaped.glyphs.reserve(text.size());
  for (const char32_t c : text) {
    hb_codepoint_t glyph = 0;
    if (!PassesThroughShaping(c) || !hb_font_get_nominal_glyph(face.font, c, &glyph) || glyph == 0)
      return shaped;
    shaped.glyphs.push_back({glyph, shaped.advance, 0});
    shaped.advance += hb_font_get_glyph_h_advance(face.font, glyph);
  }
  done = true;
  return shaped;
}

// Marks, scripts that need shaping, and characters the face lacks (drawn as
// its missing-glyph box): HarfBuzz lays the text out, without kerning, as
// the report's texts have always been set.
ShapedText TextShaper::ShapeFully(const LiberationFonts::Face& face, std::string_view text) const {
  ShapedText shaped;
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0,
                     static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START,
                         HB_FEATURE_GLOBAL_END};
  hb_shape(face.font, buffer, &noKerning, 1);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, nullptr);
  shaped.glyphs.reserve(count);
  double x = 0, y = 0;
  for (unsigned i = 0; i < count; ++i) {
    shaped.glyphs.push_back(
        {info[i].codepoint, x + position[i].x_offset, y + position[i].y_offset});
    x += position[i].x_advance;
    y += position[i].y_advance;
  }
  shaped.advance = x;
  hb_buffer_destroy(buffer);
  return shaped;
}

const ShapedText& TextShaper::Shape(FaceId id, std::string_view text) {
  auto& texts = texts_[static_cast<int>(id)];
  const std::string key(text);
  auto found = texts.find(key);
  if (found != texts.end()) return found->second;
  if (texts.size() >= kMaxCachedTexts) texts.clear();
  const LiberationFonts::Face& face = fonts_.Get(id);
  bool done = false;
  ShapedText shaped = ShapeDirectly(face, CodePoints(text), done);
  if (!done) shaped = ShapeFully(face, text);
  return texts.emplace(key, std::move(shaped)).first->second;
}

double TextShaper::Scale(const Font& font) const {
  return font.height / fonts_.Get(FaceFor(font)).CellUnits();
}

TextSize TextShaper::Measure(const Font& font, std::string_view text) {
  const FaceId id = FaceFor(font);
  if (fonts_.Get(id).glyphCount == 0) return FixedMetrics().Measure(font, text);
  return {static_cast<int>(std::lround(Shape(id, text).advance * Scale(font))), font.height};
}
