/*
 * Collects the faces and glyphs a PDF's texts use, and writes them as font objects once drawing is
 * done. FaceOf gives each QRawFont a document face number and reads its metrics from its tables;
 * Use marks a glyph as drawn and returns the font and code the page shows it with; SetCharacter
 * records the glyph's character. Write comes after the last Use. A face with TrueType or CFF
 * outlines becomes one Type0 font embedding a harfbuzz subset of its used glyphs. A face without
 * them becomes Type3 fonts of up to 256 glyphs drawn from their paths. Each font gets a ToUnicode
 * map.
 */
#include "render/pdf/PdfFonts.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QByteArray>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace pdf {

namespace {

// The tables a face is embedded with: what draws its glyphs, and its names.
// Without hinting, as Qt's engine embeds a face: the page is drawn at the
// reader's resolution, and the hints of the Liberation faces are nearly half
// their glyph data. The page's codes need no character map in the face.
constexpr const char* kTrueTypeTables[] = {"head", "hhea", "maxp", "loca", "glyf",
                                           "hmtx", "name", "OS/2", "post"};
// No loca or glyf here: the "CFF " table, its tag padded to four bytes with a space, carries the
// outlines.
constexpr const char* kPostScriptTables[] = {"head", "hhea", "maxp", "CFF ",
                                             "hmtx", "name", "OS/2", "post"};

// Glyph outlines shrink by only a quarter, at several times the cost per
// byte of compressing the page content (docs/performance.md).
constexpr bool kCompressFaces = false;

// Big-endian fields of a font table; a field past the table's end reads 0.
unsigned U16(const QByteArray& t, qsizetype at) {
  // A negative offset, or one past the end, reads 0. A missing table is an empty QByteArray, so
  // every field Describe reads from it is 0.
  if (at < 0 || at + 2 > t.size()) return 0;
  return (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]);
}
// Reinterprets the 16 bits as two's complement, so 0xFFF4 gives -12.
int S16(const QByteArray& t, qsizetype at) { return static_cast<std::int16_t>(U16(t, at)); }
std::int32_t S32(const QByteArray& t, qsizetype at) {
  return static_cast<std::int32_t>((U16(t, at) << 16) | U16(t, at + 2));
}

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

// A null data pointer gives an empty string rather than constructing from null.
std::string BlobBytes(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return std::string(data ? data : "", data ? length : 0);
}

// Six capital letters for the subset's name, the same for the same glyphs.
std::string SubsetTag(const std::string& name, const std::vector<char>& used) {
  // Mixes bytes in by xor then multiply: first the font's resource name, then the number of each
  // used glyph as two bytes, low byte first. Only the low 16 bits of a glyph number enter.
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (const char c : name) mix(static_cast<unsigned char>(c));
  for (std::size_t glyph = 0; glyph < used.size(); ++glyph)
    if (used[glyph]) {
      mix(static_cast<unsigned char>(glyph));
      mix(static_cast<unsigned char>(glyph >> 8));
    }
  std::string tag;
  // Six base-26 digits of the hash, lowest first, each a letter from A to Z. The '+' joins the tag
  // to the PostScript name.
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + '+';
}

std::string PostScriptName(hb_face_t* face, const QString& family, const QString& style) {
  char buffer[128];
  unsigned length = sizeof buffer;
  std::string name;
  // The return is the name's full length, 0 when the face has none; length then counts the bytes
  // written into the 128-byte buffer.
  if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length,
                          buffer) > 0)
    name.assign(buffer, length);
  // With no name in the face, family and style are joined: "Liberation Sans" in style "Bold" gives
  // "Liberation Sans-Bold", and the filter below makes that "LiberationSans-Bold".
  if (name.empty()) name = (family + QLatin1Char('-') + style).toStdString();
  // A name's characters: no spaces or delimiters.
  std::string plain;
  for (const char c : name)
    if (c > ' ' && c < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
      plain += c;
  // If no character survives, for instance in a name wholly outside ASCII, "Font" keeps the
  // BaseFont a non-empty name.
  return plain.empty() ? std::string("Font") : plain;
}

// The map from codes of `bytes` bytes to the characters they show.
std::string ToUnicodeMap(const std::vector<std::pair<std::uint32_t, char32_t>>& codes, int bytes) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n";
  // One-byte codes for the drawn Type3 fonts, two-byte codes for the Identity-H fonts.
  map += bytes == 1 ? "<00> <FF>" : "<0000> <FFFF>";
  map += "\nendcodespacerange\n";
  // At most 100 entries to a section.
  for (std::size_t from = 0; from < codes.size(); from += 100) {
    // 250 codes make three sections of 100, 100 and 50 entries.
    const std::size_t to = std::min(codes.size(), from + 100);
    AppendInt(map, static_cast<long long>(to - from));
    map += " beginbfchar\n";
    for (std::size_t i = from; i < to; ++i) {
      const char32_t c = codes[i].second;
      map += '<';
      // Each code is written in 2 × bytes hex digits: glyph 36 in a two-byte font is <0024>.
      AppendHex(map, codes[i].first, 2 * bytes);
      map += "> <";
      if (c < 0x10000) {
        AppendHex(map, c, 4);
      } else {
        // A character beyond U+FFFF is written as its UTF-16 pair: U+1F600 gives D83D DE00.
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

}  // namespace

// Looks the tag up among the tables read so far; otherwise it reads the table from the QRawFont
// and appends it. The reference points into the vector, so it stays valid only while no append
// reallocates.
const QByteArray& Fonts::Face::Table(const char* tag) {
  const std::uint32_t key = hb_tag_from_string(tag, 4);
  for (const auto& [known, table] : tables)
    if (known == key) return table;
  return tables.emplace_back(key, raw.fontTable(tag)).second;
}

Fonts::Face Fonts::Describe(const QRawFont& raw) {
  Face face;
  face.raw = raw;
  face.family = raw.familyName();
  face.style = raw.styleName();
  // Room for eleven tables. This file reads ten distinct tags (both lists plus those Describe asks
  // for), so no read here reallocates the vector.
  face.tables.reserve(std::size(kTrueTypeTables) + 2);
  // Held by value, independent of what later reads do to the vector.
  const QByteArray head = face.Table("head");
  const QByteArray hhea = face.Table("hhea");
  const QByteArray hmtx = face.Table("hmtx");
  const QByteArray maxp = face.Table("maxp");
  const QByteArray post = face.Table("post");
  const QByteArray os2 = face.Table("OS/2");
  // glyf means TrueType outlines, "CFF " means PostScript outlines, and neither means the glyphs
  // are drawn from their paths into Type3 fonts.
  if (!face.Table("glyf").isEmpty())
    face.outlines = Outlines::TrueType;
  else if (!face.Table("CFF ").isEmpty())
    face.outlines = Outlines::PostScript;
  else
    face.outlines = Outlines::Paths;
  // The head table's units per em. Values below 16, including the 0 of a missing table, fall back
  // to 1000.
  const unsigned unitsPerEm = U16(head, 18);
  face.unitsPerEm = unitsPerEm >= 16 ? unitsPerEm : 1000;
  // With 2048 units per em, the factor is 0.48828125, and an advance of 1229 becomes 600.09765625.
  const double toThousandths = 1000 / face.unitsPerEm;
  // The head table's xMin, yMin, xMax and yMax, in that order.
  for (int i = 0; i < 4; ++i) face.bbox[i] = S16(head, 36 + 2 * i) * toThousandths;
  // The hhea ascender and descender; the descender is normally negative.
  face.ascent = S16(hhea, 4) * toThousandths;
  face.descent = S16(hhea, 6) * toThousandths;
  // The cap height is in the OS/2 table from its version 2 on.
  face.capHeight =
      U16(os2, 0) >= 2 && os2.size() >= 90 ? S16(os2, 88) * toThousandths : face.ascent;
  // The OS/2 weight class. A table shorter than 6 bytes gives 400.
  face.weight = os2.size() >= 6 ? static_cast<int>(U16(os2, 4)) : 400;
  // A 16.16 fixed-point value: 0xFFF40000 gives -12 degrees.
  face.italicAngle = S32(post, 4) / 65536.0;
  // The post table's fixed-pitch field; any non-zero value means monospaced.
  face.fixedPitch = S32(post, 12) != 0;

  // Without a metrics table (a Type 1 face) each width is asked of the face when needed.
  const std::size_t glyphs = U16(maxp, 4);
  // The hhea count of full metrics, capped by the 4-byte entries hmtx actually holds.
  const std::size_t metrics = std::min<std::size_t>(U16(hhea, 34), hmtx.size() / 4);
  face.widths.assign(glyphs, -1);
  // With no metrics, every width stays -1 for MeasureWidth to fill on demand.
  for (std::size_t g = 0; g < glyphs && metrics > 0; ++g) {
    // Glyphs past the last full metric share its advance: with 3 metrics, glyph 10 reads entry 2
    // at byte 8.
    const unsigned advance = U16(hmtx, 4 * static_cast<qsizetype>(std::min(g, metrics - 1)));
    // Kept to the thousandth the file writes, so the page places glyphs by the same widths.
    face.widths[g] = std::round(advance * toThousandths * 1000) / 1000;
  }
  // Both start unset for every glyph. Use and SetCharacter fill them while the pages are drawn.
  face.used.assign(glyphs, 0);
  face.character.assign(glyphs, 0);
  return face;
}

double Fonts::MeasureWidth(int face, std::uint32_t glyph) {
  Face& f = faces_[face];
  // Grows the table so a glyph past the face's count can be cached too.
  if (glyph >= f.widths.size()) f.widths.resize(glyph + 1, -1);
  const QList<QPointF> advances =
      f.raw.advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics);
  const double size = f.raw.pixelSize() > 0 ? f.raw.pixelSize() : 1;
  // The design advance at the raw font's pixel size, in thousandths of the em: 7.2 pixels at size
  // 12 gives 600. No answer gives 0, and a pixel size of 0 is taken as 1.
  const double width = advances.isEmpty() ? 0 : advances.front().x() / size * 1000;
  // Negative advances become 0. Caching the result lets Width answer the next request without
  // asking Qt.
  return f.widths[glyph] = std::round(std::max(width, 0.0) * 1000) / 1000;
}

int Fonts::AddFont(int face, int first) {
  // Resource names number fonts across the document from 1, so font index 0 is "F1". The returned
  // index is what Code::font and ResourceName take.
  fonts_.push_back({face, "F" + std::to_string(fonts_.size() + 1), first});
  faces_[face].fonts.push_back(static_cast<int>(fonts_.size()) - 1);
  return static_cast<int>(fonts_.size()) - 1;
}

int Fonts::FaceOf(const QRawFont& raw) {
  // The same face comes as one object from the text's own font and as others
  // from the shaper; they are one face of the document.
  for (const auto& [known, number] : known_)
    if (known == raw) return number;
  // An object not seen before still joins an existing face when family and style match, and is
  // remembered for the fast path above.
  const QString family = raw.familyName(), style = raw.styleName();
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].family == family && faces_[i].style == style) {
      known_.emplace_back(raw, static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  faces_.push_back(Describe(raw));
  const int number = static_cast<int>(faces_.size()) - 1;
  // An embedded face gets its one font now, starting at place 0. A drawn face gets its fonts in
  // Use, as glyphs arrive.
  if (faces_.back().outlines != Outlines::Paths) AddFont(number, 0);
  known_.emplace_back(raw, number);
  return number;
}

Fonts::Code Fonts::Use(int face, std::uint32_t glyph) {
  Face& f = faces_[face];
  if (glyph >= f.used.size()) {
    // A glyph past the face's count: a face without tables.
    f.used.resize(glyph + 1, 0);
    f.character.resize(glyph + 1, 0);
  }
  f.used[glyph] = 1;
  if (f.outlines != Outlines::Paths)
    return {f.fonts.front(), static_cast<std::uint16_t>(glyph), true};
  // A drawn font holds 256 glyphs, each a one-byte code.
  if (glyph >= f.drawnPlace.size()) f.drawnPlace.resize(glyph + 1, -1);
  int& place = f.drawnPlace[glyph];
  if (place < 0) {
    // A new drawn glyph takes the next place in order of first use. Every 256th place opens a new
    // font starting there.
    place = static_cast<int>(f.drawn.size());
    f.drawn.push_back(glyph);
    if (place % 256 == 0) AddFont(face, place);
  }
  // Place 299, the 300th distinct glyph, is code 43 in the face's second font.
  return {f.fonts[static_cast<std::size_t>(place / 256)], static_cast<std::uint16_t>(place % 256),
          false};
}

bool Fonts::HasCharacter(int face, std::uint32_t glyph) const {
  const Face& f = faces_[face];
  // A glyph past the table, or one whose character is still 0, has none.
  return glyph < f.character.size() && f.character[glyph] != 0;
}

void Fonts::SetCharacter(int face, std::uint32_t glyph, char32_t character) {
  Face& f = faces_[face];
  if (glyph >= f.character.size() || character == 0) return;
  char32_t& known = f.character[glyph];
  // Of several characters shown by one glyph, the lowest wins: U+0041 beats U+0391 for a shared
  // glyph.
  if (known == 0 || character < known) known = character;
}

bool Fonts::NeedsVersion16() const {
  // CFF outlines go in as an OpenType FontFile3, which needs a PDF 1.6 reader.
  return std::any_of(faces_.begin(), faces_.end(),
                     [](const Face& f) { return f.outlines == Outlines::PostScript; });
}

std::string Fonts::Write(File& file) {
  std::string resources;
  // Fonts are written in the order they were added, one object each. An embedded face has exactly
  // one font, so its program is written once.
  for (const Font& font : fonts_) {
    const int number = file.Reserve();
    Face& face = faces_[static_cast<std::size_t>(font.face)];
    if (face.outlines == Outlines::Paths)
      WriteDrawnFont(file, face, font, number);
    else
      WriteFace(file, face, number);
    AppendName(resources, font.name);
    resources += ' ';
    AppendInt(resources, number);
    // Entries accumulate as "/F1 12 0 R /F2 15 0 R ", with a trailing space.
    resources += " 0 R ";
  }
  return resources;
}

void Fonts::WriteFace(File& file, Face& face, int number) {
  const bool postscript = face.outlines == Outlines::PostScript;
  // Object numbers are reserved up front so each dictionary can refer to the others before they
  // are written.
  const int cidFont = file.Reserve(), descriptor = file.Reserve(), toUnicode = file.Reserve();

  // The subsetter reads the tables it is given, each from the face's copy;
  // any other table, it finds missing.
  struct Source {
    Face& face;
    const char* const* wanted;
    std::size_t count;
  };
  Source tables{face, postscript ? kPostScriptTables : kTrueTypeTables,
                postscript ? std::size(kPostScriptTables) : std::size(kTrueTypeTables)};
  // Each blob is a read-only view of the face's cached table, created without a destroy callback,
  // so the subsetter reads bytes owned by face.tables for the whole call.
  HeldFace source(hb_face_create_for_tables(
      [](hb_face_t*, hb_tag_t tag, void* user) -> hb_blob_t* {
        Source& s = *static_cast<Source*>(user);
        for (std::size_t i = 0; i < s.count; ++i) {
          if (hb_tag_from_string(s.wanted[i], 4) != tag) continue;
          const QByteArray& table = s.face.Table(s.wanted[i]);
          return hb_blob_create(table.constData(), static_cast<unsigned>(table.size()),
                                HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        }
        return hb_blob_get_empty();
      },
      &tables, nullptr));
  // The tag covers the final set of used glyphs, so the same glyphs give the same prefix, as in
  // "ABCDEF+LiberationSans".
  const std::string name =
      SubsetTag(fonts_[static_cast<std::size_t>(face.fonts.front())].name, face.used) +
      PostScriptName(source.p, face.family, face.style);

  // The page content's codes are the face's glyph numbers. A TrueType subset
  // numbers its glyphs anew, and a map from code to new glyph goes with it;
  // PostScript outlines keep their numbers, as their codes must.
  std::string program, codeToGlyph;
  HeldInput input(hb_subset_input_create_or_fail());
  // If the input cannot be created, or planning or execution fails, the program stays empty and
  // the font is written without one.
  if (input.p != nullptr) {
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.p);
    std::uint32_t last = 0;
    for (std::uint32_t glyph = 0; glyph < face.used.size(); ++glyph)
      if (face.used[glyph]) hb_set_add(glyphs, last = glyph);
    unsigned flags = HB_SUBSET_FLAGS_NO_HINTING;
    if (postscript) flags |= HB_SUBSET_FLAGS_RETAIN_GIDS;
    // The notdef outline is kept only when glyph 0 itself was drawn.
    if (!face.used.empty() && face.used[0]) flags |= HB_SUBSET_FLAGS_NOTDEF_OUTLINE;
    hb_subset_input_set_flags(input.p, flags);
    if (hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(source.p, input.p)) {
      Held<hb_subset_plan_t, hb_subset_plan_destroy> held(plan);
      if (!postscript) {
        const hb_map_t* renumbered = hb_subset_plan_old_to_new_glyph_mapping(plan);
        // Two big-endian bytes per code, with unused codes mapped to 0. If glyphs 3 and 7 become 1
        // and 2, the map has 8 entries: 0 0 0 1 0 0 0 2.
        for (std::uint32_t code = 0; code <= last; ++code) {
          const hb_codepoint_t glyph = face.used[code] ? hb_map_get(renumbered, code) : 0;
          const std::uint32_t kept = glyph == HB_MAP_VALUE_INVALID ? 0 : glyph;
          codeToGlyph += static_cast<char>(kept >> 8);
          codeToGlyph += static_cast<char>(kept & 0xFF);
        }
      }
      if (hb_face_t* subset = hb_subset_plan_execute_or_fail(plan)) {
        HeldFace heldSubset(subset);
        HeldBlob bytes(hb_face_reference_blob(subset));
        program = BlobBytes(bytes.p);
      }
    }
  }
  if (program.empty()) codeToGlyph.clear();  // no font program: a reader finds a face of its own

  std::string type0 = "<</Type /Font /Subtype /Type0 /BaseFont ";
  AppendName(type0, name);
  // Identity-H takes each two-byte code as the CID, so the page's codes reach the CIDFont
  // unchanged.
  type0 += " /Encoding /Identity-H /DescendantFonts [";
  AppendInt(type0, cidFont);
  type0 += " 0 R] /ToUnicode ";
  AppendInt(type0, toUnicode);
  type0 += " 0 R>>";
  file.Object(number, type0);

  std::string cid = postscript ? "<</Type /Font /Subtype /CIDFontType0 /BaseFont "
                               : "<</Type /Font /Subtype /CIDFontType2 /BaseFont ";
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
  } else if (!postscript) {
    cid += " /CIDToGIDMap /Identity";
  }
  cid += " /W [";
  // Each run of consecutive used glyphs is written as its first glyph and an array of widths:
  // glyphs 3, 4, 5 and 9 give "3 [w3 w4 w5] 9 [w9]". A width still -1 is written as 0.
  for (std::uint32_t glyph = 0; glyph < face.used.size();) {
    if (!face.used[glyph]) {
      ++glyph;
      continue;
    }
    AppendInt(cid, glyph);
    cid += " [";
    for (bool first = true; glyph < face.used.size() && face.used[glyph]; ++glyph, first = false) {
      if (!first) cid += ' ';
      AppendNumber(cid, glyph < face.widths.size() ? std::max(face.widths[glyph], 0.0) : 0);
    }
    cid += "] ";
  }
  cid += "]>>";
  file.Object(cidFont, cid);

  // Fixed pitch adds bit value 1, and any non-zero italic angle adds 64.
  int flags = 4;  // symbolic: the codes are glyph numbers, not a standard encoding
  if (face.fixedPitch) flags |= 1;
  if (face.italicAngle != 0) flags |= 64;
  std::string d = "<</Type /FontDescriptor /FontName ";
  AppendName(d, name);
  d += " /Flags ";
  AppendInt(d, flags);
  d += " /FontBBox [";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) d += ' ';
    AppendNumber(d, face.bbox[i]);
  }
  d += "] /ItalicAngle ";
  AppendNumber(d, face.italicAngle);
  d += " /Ascent ";
  AppendNumber(d, face.ascent);
  d += " /Descent ";
  AppendNumber(d, face.descent);
  d += " /CapHeight ";
  AppendNumber(d, face.capHeight);
  // No table gives the stems; a usual estimate from the weight.
  d += " /StemV ";
  // A weight of 400 gives 50 + 37 = 87, and 700 gives 50 + 115 = 165.
  AppendInt(d, 50 + face.weight * face.weight / 4225);
  int fontFile = 0;
  if (!program.empty()) {
    fontFile = file.Reserve();
    // TrueType programs go in FontFile2; CFF programs go in FontFile3, with the OpenType subtype
    // set on the stream below.
    d += postscript ? " /FontFile3 " : " /FontFile2 ";
    AppendInt(d, fontFile);
    d += " 0 R";
  }
  d += ">>";
  file.Object(descriptor, d);
  if (fontFile != 0) {
    if (postscript)
      file.Stream(fontFile, program, " /Subtype /OpenType", false, kCompressFaces);
    else
      file.Stream(fontFile, program, {}, true, kCompressFaces);
  }
  if (cidToGid != 0) file.Stream(cidToGid, codeToGlyph);
  // Only used glyphs with a recorded character get an entry. A reader cannot extract text for the
  // others.
  std::vector<std::pair<std::uint32_t, char32_t>> codes;
  for (std::uint32_t glyph = 0; glyph < face.used.size(); ++glyph)
    if (face.used[glyph] && face.character[glyph] != 0)
      codes.emplace_back(glyph, face.character[glyph]);
  // Two-byte codes, matching the Identity-H encoding of the page content.
  file.Stream(toUnicode, ToUnicodeMap(codes, 2));
}

void Fonts::WriteDrawnFont(File& file, Face& face, const Font& font, int number) {
  const std::size_t first = static_cast<std::size_t>(font.first);
  // A font starting at place 256 in a face with 300 drawn glyphs holds 44. AddFont runs only once
  // a glyph is at that place, so drawn.size() exceeds first.
  const std::size_t count = std::min<std::size_t>(256, face.drawn.size() - first);
  const int toUnicode = file.Reserve();
  // Glyph space: thousandths of the em, y upward, from the face's paths at its size.
  const double scale = 1000 / (face.raw.pixelSize() > 0 ? face.raw.pixelSize() : 1);
  std::string procs, widths, differences;
  double box[4] = {0, 0, 0, 0};
  std::vector<std::pair<std::uint32_t, char32_t>> codes;
  for (std::size_t code = 0; code < count; ++code) {
    const std::uint32_t glyph = face.drawn[first + code];
    // The code is the glyph's place within this font, a single byte.
    if (face.character[glyph] != 0) codes.emplace_back(code, face.character[glyph]);
    const double width = Width(font.face, glyph);
    const QPainterPath path = face.raw.pathForGlyph(glyph);
    const QRectF bounds = path.boundingRect();
    // Qt's y runs downward, so the path's bottom becomes the lowest glyph-space y, and its top the
    // highest.
    const double glyphBox[4] = {bounds.left() * scale, -bounds.bottom() * scale,
                                bounds.right() * scale, -bounds.top() * scale};
    // The first glyph seeds the font's box; later glyphs widen it with the minimum of the lower
    // corner and the maximum of the upper corner.
    for (int i = 0; i < 4; ++i)
      box[i] = code == 0 ? glyphBox[i]
                         : (i < 2 ? std::min(box[i], glyphBox[i]) : std::max(box[i], glyphBox[i]));
    // Uncoloured (d1): the glyph takes the text's colour.
    std::string proc;
    // The d1 operands are the advance, a zero vertical advance, then the glyph's box.
    AppendNumber(proc, width);
    proc += " 0";
    for (const double v : glyphBox) {
      proc += ' ';
      AppendNumber(proc, v);
    }
    proc += " d1\n";
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element e = path.elementAt(i);
      const auto point = [&](const QPainterPath::Element& p) {
        AppendNumber(proc, p.x * scale);
        proc += ' ';
        AppendNumber(proc, -p.y * scale);
        proc += ' ';
      };
      // Qt stores a cubic as a CurveTo holding the first control point, then two data elements
      // holding the second control point and the end point. All three are consumed as one "c".
      if (e.isCurveTo() && i + 2 < path.elementCount()) {
        point(e);
        point(path.elementAt(i + 1));
        point(path.elementAt(i + 2));
        proc += "c\n";
        i += 2;
      } else {
        point(e);
        proc += e.isMoveTo() ? "m\n" : "l\n";
      }
    }
    // The fill operator follows the path's fill rule. An empty path, such as a space's, gets only
    // its d1 line.
    if (path.elementCount() > 0) proc += path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
    const int object = file.Reserve();
    // Each glyph's procedure is its own stream object, referred to from CharProcs.
    file.Stream(object, proc);
    procs += "/g";
    AppendInt(procs, static_cast<long long>(code));
    procs += ' ';
    AppendInt(procs, object);
    procs += " 0 R ";
    differences += " /g";
    AppendInt(differences, static_cast<long long>(code));
    if (code > 0) widths += ' ';
    AppendNumber(widths, width);
  }
  std::string dictionary = "<</Type /Font /Subtype /Type3 /FontBBox [";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) dictionary += ' ';
    AppendNumber(dictionary, box[i]);
  }
  // The 0.001 matrix takes the thousandths used by the procedures and widths to text space. The
  // differences list names codes 0, 1, 2 … /g0, /g1, /g2 …, the same keys CharProcs uses.
  dictionary += "] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs <<" + procs +
                ">> /Encoding <</Type /Encoding /Differences [0" + differences +
                "]>> /FirstChar 0 /LastChar ";
  // LastChar is count - 1, matching the count entries in Widths.
  AppendInt(dictionary, static_cast<long long>(count) - 1);
  dictionary += " /Widths [" + widths + "] /Resources <<>> /ToUnicode ";
  AppendInt(dictionary, toUnicode);
  dictionary += " 0 R>>";
  file.Object(number, dictionary);
  // One-byte codes, as the Type3 font's codes are places 0 to 255.
  file.Stream(toUnicode, ToUnicodeMap(codes, 1));
}

}  // namespace pdf
