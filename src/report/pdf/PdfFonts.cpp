#include "report/pdf/PdfFonts.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace pdf {

namespace {

// The tables a face is embedded with: what draws its glyphs, and its names.
// Without hinting: the page is drawn at the reader's resolution, and the
// hints of the Liberation faces are nearly half their glyph data. The page's
// codes need no character map in the face.
constexpr hb_tag_t kEmbeddedTables[] = {
    HB_TAG('h', 'e', 'a', 'd'), HB_TAG('h', 'h', 'e', 'a'), HB_TAG('m', 'a', 'x', 'p'),
    HB_TAG('l', 'o', 'c', 'a'), HB_TAG('g', 'l', 'y', 'f'), HB_TAG('h', 'm', 't', 'x'),
    HB_TAG('n', 'a', 'm', 'e'), HB_TAG('O', 'S', '/', '2'), HB_TAG('p', 'o', 's', 't')};

// Glyph outlines shrink by only a quarter, at several times the cost per
// byte of compressing the page content (docs/performance.md).
constexpr bool kCompressFaces = false;

// Holds a harfbuzz object and releases it with the scope.
template <typename T, void (*Release)(T*)>
struct Held {
  T* p;
  explicit Held(T* object) : p(object) {}
  ~Held() { Release(p); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};
using HeldFace = Held<hb_face_t, hb_face_destroy>;
using HeldBlob = Held<hb_blob_t, hb_blob_destroy>;
using HeldInput = Held<hb_subset_input_t, hb_subset_input_destroy>;
using HeldPlan = Held<hb_subset_plan_t, hb_subset_plan_destroy>;

std::string_view BlobBytes(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return data ? std::string_view(data, length) : std::string_view();
}

// A font table, with big-endian fields; a field past the table's end reads 0.
class Table {
 public:
  Table(hb_face_t* face, hb_tag_t tag) : blob_(hb_face_reference_table(face, tag)) {}
  std::size_t Size() const { return BlobBytes(blob_.p).size(); }
  unsigned U16(std::size_t at) const {
    const std::string_view t = BlobBytes(blob_.p);
    if (at + 2 > t.size()) return 0;
    return (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]);
  }
  int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::int32_t S32(std::size_t at) const {
    return static_cast<std::int32_t>((U16(at) << 16) | U16(at + 2));
  }

 private:
  HeldBlob blob_;
};

// Six capital letters for the subset's name, the same for the same glyphs.
std::string SubsetTag(const std::string& name, const std::vector<char>& drawn) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (const char c : name) mix(static_cast<unsigned char>(c));
  for (std::size_t glyph = 0; glyph < drawn.size(); ++glyph)
    if (drawn[glyph]) {
      mix(static_cast<unsigned char>(glyph));
      mix(static_cast<unsigned char>(glyph >> 8));
    }
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + '+';
}

std::string PostScriptName(hb_face_t* face) {
  char buffer[128];
  unsigned length = sizeof buffer;
  std::string name;
  if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length,
                          buffer) > 0)
    name.assign(buffer, length);
  // A name's characters: no spaces or delimiters.
  std::string plain;
  for (const char c : name)
    if (c > ' ' && c < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
      plain += c;
  return plain.empty() ? std::string("Font") : plain;
}

// The map from two-byte codes to the characters they show.
std::string ToUnicodeMap(const std::vector<std::pair<std::uint32_t, char32_t>>& codes) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries to a section.
  for (std::size_t from = 0; from < codes.size(); from += 100) {
    const std::size_t to = std::min(codes.size(), from + 100);
    AppendInt(map, static_cast<long long>(to - from));
    map += " beginbfchar\n";
    for (std::size_t i = from; i < to; ++i) {
      const char32_t c = codes[i].second;
      map += '<';
      AppendHex(map, codes[i].first, 4);
      map += "> <";
      if (c < 0x10000) {
        AppendHex(map, c, 4);
      } else {
        AppendHex(map, 0xD800 + ((c - 0x10000) >> 10), 4);
        AppendHex(map, 0xDC00 + ((c - 0x10000) & 0x3FF), 4);
      }
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

// The subset of `face` with the glyphs drawn, and the map from the page's
// codes (the face's glyph numbers) to the subset's, two bytes each. Empty
// when the face cannot be subset: a reader then finds a face of its own.
void Subset(hb_face_t* face, const std::vector<char>& drawn, std::string& program,
            std::string& codeToGlyph) {
  // The subsetter reads the tables named; any other, it finds missing.
  HeldFace source(hb_face_create_for_tables(
      [](hb_face_t*, hb_tag_t tag, void* user) -> hb_blob_t* {
        if (std::find(std::begin(kEmbeddedTables), std::end(kEmbeddedTables), tag) ==
            std::end(kEmbeddedTables))
          return hb_blob_get_empty();
        return hb_face_reference_table(static_cast<hb_face_t*>(user), tag);
      },
      face, nullptr));
  HeldInput input(hb_subset_input_create_or_fail());
  if (input.p == nullptr) return;
  hb_set_t* glyphs = hb_subset_input_glyph_set(input.p);
  std::uint32_t last = 0;
  for (std::uint32_t glyph = 0; glyph < drawn.size(); ++glyph)
    if (drawn[glyph]) hb_set_add(glyphs, last = glyph);
  unsigned flags = HB_SUBSET_FLAGS_NO_HINTING;
  if (!drawn.empty() && drawn[0]) flags |= HB_SUBSET_FLAGS_NOTDEF_OUTLINE;
  hb_subset_input_set_flags(input.p, flags);
  HeldPlan plan(hb_subset_plan_create_or_fail(source.p, input.p));
  if (plan.p == nullptr) return;
  const hb_map_t* renumbered = hb_subset_plan_old_to_new_glyph_mapping(plan.p);
  std::string map;
  for (std::uint32_t code = 0; code <= last; ++code) {
    const hb_codepoint_t glyph = drawn[code] ? hb_map_get(renumbered, code) : 0;
    const std::uint32_t kept = glyph == HB_MAP_VALUE_INVALID ? 0 : glyph;
    map += static_cast<char>(kept >> 8);
    map += static_cast<char>(kept & 0xFF);
  }
  hb_face_t* subset = hb_subset_plan_execute_or_fail(plan.p);
  if (subset == nullptr) return;
  HeldFace heldSubset(subset);
  HeldBlob bytes(hb_face_reference_blob(subset));
  program = BlobBytes(bytes.p);
  if (!program.empty()) codeToGlyph = std::move(map);
}

}  // namespace

Fonts::Used& Fonts::Of(FaceId face) {
  Used& used = used_[static_cast<int>(face)];
  if (used.widths.empty()) {
    const std::size_t glyphs = static_cast<std::size_t>(std::max(1, faces_.Get(face).glyphCount));
    used.widths.assign(glyphs, -1);
    used.drawn.assign(glyphs, 0);
    used.character.assign(glyphs, 0);
  }
  return used;
}

int Fonts::Use(FaceId face, std::uint32_t glyph) {
  Used& used = Of(face);
  if (glyph >= used.drawn.size()) glyph = 0;  // not in the face: its missing-glyph box
  used.drawn[glyph] = 1;
  if (used.font < 0) {
    used.font = static_cast<int>(fonts_.size());
    fonts_.push_back({face, "F" + std::to_string(fonts_.size() + 1)});
  }
  return used.font;
}

double Fonts::Width(FaceId face, std::uint32_t glyph) {
  Used& used = Of(face);
  if (glyph >= used.widths.size()) glyph = 0;
  double& width = used.widths[glyph];
  if (width < 0) {
    const LiberationFonts::Face& f = faces_.Get(face);
    const double advance = f.font ? hb_font_get_glyph_h_advance(f.font, glyph) : 0;
    // Kept to the thousandth the file writes, so the page places glyphs by the same widths.
    width = std::round(std::max(advance, 0.0) * 1000 / std::max(f.unitsPerEm, 1) * 1000) / 1000;
  }
  return width;
}

bool Fonts::HasCharacter(FaceId face, std::uint32_t glyph) const {
  const Used& used = used_[static_cast<int>(face)];
  return glyph < used.character.size() && used.character[glyph] != 0;
}

void Fonts::SetCharacter(FaceId face, std::uint32_t glyph, char32_t character) {
  Used& used = Of(face);
  if (glyph >= used.character.size() || character == 0) return;
  char32_t& known = used.character[glyph];
  if (known == 0 || character < known) known = character;
}

std::string Fonts::Write(File& file) {
  std::string resources;
  for (const Font& font : fonts_) {
    const int number = file.Reserve();
    WriteFace(file, font, number);
    AppendName(resources, font.name);
    resources += ' ';
    AppendInt(resources, number);
    resources += " 0 R ";
  }
  return resources;
}

void Fonts::WriteFace(File& file, const Font& font, int number) {
  const Used& used = used_[static_cast<int>(font.face)];
  hb_face_t* face = faces_.Get(font.face).face;
  const int cidFont = file.Reserve(), descriptor = file.Reserve(), toUnicode = file.Reserve();
  const std::string name = SubsetTag(font.name, used.drawn) + PostScriptName(face);
  std::string program, codeToGlyph;
  Subset(face, used.drawn, program, codeToGlyph);

  std::string type0 = "<</Type /Font /Subtype /Type0 /BaseFont ";
  AppendName(type0, name);
  type0 += " /Encoding /Identity-H /DescendantFonts [";
  AppendInt(type0, cidFont);
  type0 += " 0 R] /ToUnicode ";
  AppendInt(type0, toUnicode);
  type0 += " 0 R>>";
  file.Object(number, type0);

  std::string cid = "<</Type /Font /Subtype /CIDFontType2 /BaseFont ";
  AppendName(cid, name);
  cid +=
      " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> /FontDescriptor ";
  AppendInt(cid, descriptor);
  cid += " 0 R";
  int cidToGid = 0;
  if (!codeToGlyph.empty()) {
    cidToGid = file.Reserve();
    cid += " /CIDToGIDMap ";
    AppendInt(cid, cidToGid);
    cid += " 0 R";
  } else {
    cid += " /CIDToGIDMap /Identity";
  }
  cid += " /W [";
  for (std::uint32_t glyph = 0; glyph < used.drawn.size();) {
    if (!used.drawn[glyph]) {
      ++glyph;
      continue;
    }
    AppendInt(cid, glyph);
    cid += " [";
    for (bool first = true; glyph < used.drawn.size() && used.drawn[glyph];
         ++glyph, first = false) {
      if (!first) cid += ' ';
      AppendNumber(cid, std::max(Width(font.face, glyph), 0.0));
    }
    cid += "] ";
  }
  cid += "]>>";
  file.Object(cidFont, cid);

  const Table head(face, HB_TAG('h', 'e', 'a', 'd')), hhea(face, HB_TAG('h', 'h', 'e', 'a')),
      post(face, HB_TAG('p', 'o', 's', 't')), os2(face, HB_TAG('O', 'S', '/', '2'));
  const unsigned unitsPerEm = head.U16(18);
  const double toThousandths = 1000.0 / (unitsPerEm >= 16 ? unitsPerEm : 1000);
  const double ascent = hhea.S16(4) * toThousandths;
  // The cap height is in the OS/2 table from its version 2 on.
  const double capHeight =
      os2.U16(0) >= 2 && os2.Size() >= 90 ? os2.S16(88) * toThousandths : ascent;
  const int weight = os2.Size() >= 6 ? static_cast<int>(os2.U16(4)) : 400;
  const double italicAngle = post.S32(4) / 65536.0;
  int flags = 4;  // symbolic: the codes are glyph numbers, not a standard encoding
  if (post.S32(12) != 0) flags |= 1;  // fixed pitch
  if (italicAngle != 0) flags |= 64;
  std::string d = "<</Type /FontDescriptor /FontName ";
  AppendName(d, name);
  d += " /Flags ";
  AppendInt(d, flags);
  d += " /FontBBox [";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) d += ' ';
    AppendNumber(d, head.S16(36 + 2 * static_cast<std::size_t>(i)) * toThousandths);
  }
  d += "] /ItalicAngle ";
  AppendNumber(d, italicAngle);
  d += " /Ascent ";
  AppendNumber(d, ascent);
  d += " /Descent ";
  AppendNumber(d, hhea.S16(6) * toThousandths);
  d += " /CapHeight ";
  AppendNumber(d, capHeight);
  // No table gives the stems; a usual estimate from the weight.
  d += " /StemV ";
  AppendInt(d, 50 + weight * weight / 4225);
  int fontFile = 0;
  if (!program.empty()) {
    fontFile = file.Reserve();
    d += " /FontFile2 ";
    AppendInt(d, fontFile);
    d += " 0 R";
  }
  d += ">>";
  file.Object(descriptor, d);
  if (fontFile != 0) file.Stream(fontFile, program, {}, true, kCompressFaces);
  if (cidToGid != 0) file.Stream(cidToGid, codeToGlyph);
  std::vector<std::pair<std::uint32_t, char32_t>> codes;
  for (std::uint32_t glyph = 0; glyph < used.drawn.size(); ++glyph)
    if (used.drawn[glyph] && used.character[glyph] != 0)
      codes.emplace_back(glyph, used.character[glyph]);
  file.Stream(toUnicode, ToUnicodeMap(codes));
}

}  // namespace pdf
