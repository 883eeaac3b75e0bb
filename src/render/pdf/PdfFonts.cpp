#include "render/pdf/PdfFonts.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace pdf {

namespace {

// The tables a face is embedded with: what draws its glyphs, and its names.
constexpr const char* kTrueTypeTables[] = {"head", "hhea", "maxp", "loca", "glyf", "hmtx", "cvt ",
                                           "fpgm", "prep", "name", "OS/2", "post", "cmap"};
constexpr const char* kPostScriptTables[] = {"head", "hhea", "maxp", "CFF ", "hmtx",
                                             "name", "OS/2", "post", "cmap"};

// Big-endian fields of a font table; a field past the table's end reads 0.
unsigned U16(const QByteArray& t, qsizetype at) {
  if (at < 0 || at + 2 > t.size()) return 0;
  return (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]);
}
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

std::string BlobBytes(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return std::string(data ? data : "", data ? length : 0);
}

// Six capital letters for the subset's name, the same for the same glyphs.
std::string SubsetTag(const std::string& name, const std::vector<char>& used) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (const char c : name) mix(static_cast<unsigned char>(c));
  for (std::size_t glyph = 0; glyph < used.size(); ++glyph)
    if (used[glyph]) {
      mix(static_cast<unsigned char>(glyph));
      mix(static_cast<unsigned char>(glyph >> 8));
    }
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + '+';
}

std::string PostScriptName(hb_face_t* face, const QString& family, const QString& style) {
  char buffer[128];
  unsigned length = sizeof buffer;
  std::string name;
  if (hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length,
                          buffer) > 0)
    name.assign(buffer, length);
  if (name.empty()) name = (family + QLatin1Char('-') + style).toStdString();
  // A name's characters: no spaces or delimiters.
  std::string plain;
  for (const char c : name)
    if (c > ' ' && c < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
      plain += c;
  return plain.empty() ? std::string("Font") : plain;
}

std::string ToUnicodeMap(const std::vector<char>& used, const std::vector<char32_t>& character) {
  std::vector<std::uint32_t> glyphs;
  for (std::uint32_t glyph = 0; glyph < used.size(); ++glyph)
    if (used[glyph] && character[glyph] != 0) glyphs.push_back(glyph);
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries to a section.
  for (std::size_t from = 0; from < glyphs.size(); from += 100) {
    const std::size_t to = std::min(glyphs.size(), from + 100);
    AppendInt(map, static_cast<long long>(to - from));
    map += " beginbfchar\n";
    for (std::size_t i = from; i < to; ++i) {
      const char32_t c = character[glyphs[i]];
      map += '<';
      AppendHex(map, glyphs[i], 4);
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

}  // namespace

Fonts::Face Fonts::Describe(const QRawFont& raw) {
  Face face;
  face.raw = raw;
  face.family = raw.familyName();
  face.style = raw.styleName();
  const QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray hmtx = raw.fontTable("hmtx");
  const QByteArray maxp = raw.fontTable("maxp");
  const QByteArray post = raw.fontTable("post");
  const QByteArray os2 = raw.fontTable("OS/2");
  face.postscriptOutlines = raw.fontTable("glyf").isEmpty() && !raw.fontTable("CFF ").isEmpty();
  const unsigned unitsPerEm = U16(head, 18);
  face.unitsPerEm = unitsPerEm >= 16 ? unitsPerEm : 1000;
  const double toThousandths = 1000 / face.unitsPerEm;
  for (int i = 0; i < 4; ++i) face.bbox[i] = S16(head, 36 + 2 * i) * toThousandths;
  face.ascent = S16(hhea, 4) * toThousandths;
  face.descent = S16(hhea, 6) * toThousandths;
  // The cap height is in the OS/2 table from its version 2 on.
  face.capHeight =
      U16(os2, 0) >= 2 && os2.size() >= 90 ? S16(os2, 88) * toThousandths : face.ascent;
  face.weight = os2.size() >= 6 ? static_cast<int>(U16(os2, 4)) : 400;
  face.italicAngle = S32(post, 4) / 65536.0;
  face.fixedPitch = S32(post, 12) != 0;

  const std::size_t glyphs = U16(maxp, 4);
  const std::size_t metrics = std::min<std::size_t>(U16(hhea, 34), hmtx.size() / 4);
  face.widths.resize(glyphs);
  if (metrics > 0) {
    for (std::size_t g = 0; g < glyphs; ++g) {
      const unsigned advance = U16(hmtx, 4 * static_cast<qsizetype>(std::min(g, metrics - 1)));
      // Kept to the thousandth the file writes, so the page places glyphs by the same widths.
      face.widths[g] = std::round(advance * toThousandths * 1000) / 1000;
    }
  } else {
    // No metrics table: the face's own advances at its size.
    QList<quint32> all;
    for (std::size_t g = 0; g < glyphs; ++g) all.append(static_cast<quint32>(g));
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(all, QRawFont::UseDesignMetrics);
    const double size = raw.pixelSize() > 0 ? raw.pixelSize() : 1;
    for (std::size_t g = 0; g < glyphs; ++g)
      face.widths[g] = std::round(advances[static_cast<qsizetype>(g)].x() / size * 1e6) / 1000;
  }
  face.used.assign(glyphs, 0);
  face.character.assign(glyphs, 0);
  return face;
}

int Fonts::FaceOf(const QRawFont& raw) {
  // The same face comes as one object from the text's own font and as others
  // from the shaper; they are one face of the document.
  for (const auto& [known, number] : known_)
    if (known == raw) return number;
  const QString family = raw.familyName(), style = raw.styleName();
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].family == family && faces_[i].style == style) {
      known_.emplace_back(raw, static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  faces_.push_back(Describe(raw));
  const int number = static_cast<int>(faces_.size()) - 1;
  faces_.back().resource = "F" + std::to_string(number + 1);
  known_.emplace_back(raw, number);
  return number;
}

void Fonts::Use(int face, std::uint32_t glyph) {
  Face& f = faces_[face];
  if (glyph >= f.used.size()) {
    // A glyph past the face's count: the face's tables were unreadable.
    f.used.resize(glyph + 1, 0);
    f.character.resize(glyph + 1, 0);
    f.widths.resize(glyph + 1, 0);
  }
  f.used[glyph] = 1;
}

bool Fonts::HasCharacter(int face, std::uint32_t glyph) const {
  const Face& f = faces_[face];
  return glyph < f.character.size() && f.character[glyph] != 0;
}

void Fonts::SetCharacter(int face, std::uint32_t glyph, char32_t character) {
  Face& f = faces_[face];
  if (glyph >= f.character.size() || character == 0) return;
  char32_t& known = f.character[glyph];
  if (known == 0 || character < known) known = character;
}

bool Fonts::NeedsVersion16() const {
  return std::any_of(faces_.begin(), faces_.end(),
                     [](const Face& f) { return f.postscriptOutlines; });
}

std::string Fonts::Write(File& file) {
  std::string resources;
  for (Face& face : faces_) {
    const int number = file.Reserve();
    WriteFace(file, face, number);
    AppendName(resources, face.resource);
    resources += ' ';
    AppendInt(resources, number);
    resources += " 0 R ";
  }
  return resources;
}

void Fonts::WriteFace(File& file, Face& face, int number) {
  const int cidFont = file.Reserve(), descriptor = file.Reserve(), toUnicode = file.Reserve();

  // The face rebuilt from its tables, as the subsetter reads a whole font file.
  std::vector<QByteArray> tables;
  tables.reserve(std::size(kTrueTypeTables));  // the blobs point into them
  HeldFace builder(hb_face_builder_create());
  const auto addTables = [&](const auto& tags) {
    for (const char* tag : tags) {
      tables.push_back(face.raw.fontTable(tag));
      const QByteArray& table = tables.back();
      if (table.isEmpty()) continue;
      HeldBlob blob(hb_blob_create(table.constData(), static_cast<unsigned>(table.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr));
      hb_face_builder_add_table(builder.p, hb_tag_from_string(tag, 4), blob.p);
    }
  };
  if (face.postscriptOutlines)
    addTables(kPostScriptTables);
  else
    addTables(kTrueTypeTables);
  HeldBlob whole(hb_face_reference_blob(builder.p));
  HeldFace source(hb_face_create(whole.p, 0));
  const std::string name =
      SubsetTag(face.resource, face.used) + PostScriptName(source.p, face.family, face.style);

  // The glyphs keep their numbers, which the page content uses as codes.
  std::string program;
  HeldInput input(hb_subset_input_create_or_fail());
  if (input.p != nullptr) {
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.p);
    hb_set_t* characters = hb_subset_input_unicode_set(input.p);
    for (std::uint32_t glyph = 0; glyph < face.used.size(); ++glyph) {
      if (!face.used[glyph]) continue;
      hb_set_add(glyphs, glyph);
      if (face.character[glyph] != 0) hb_set_add(characters, face.character[glyph]);
    }
    unsigned flags = HB_SUBSET_FLAGS_RETAIN_GIDS;
    if (!face.used.empty() && face.used[0]) flags |= HB_SUBSET_FLAGS_NOTDEF_OUTLINE;
    hb_subset_input_set_flags(input.p, flags);
    if (hb_face_t* subset = hb_subset_or_fail(source.p, input.p)) {
      HeldFace held(subset);
      HeldBlob bytes(hb_face_reference_blob(subset));
      program = BlobBytes(bytes.p);
    }
  }

  std::string type0 = "<</Type /Font /Subtype /Type0 /BaseFont ";
  AppendName(type0, name);
  type0 += " /Encoding /Identity-H /DescendantFonts [";
  AppendInt(type0, cidFont);
  type0 += " 0 R] /ToUnicode ";
  AppendInt(type0, toUnicode);
  type0 += " 0 R>>";
  file.Object(number, type0);

  std::string cid = face.postscriptOutlines ? "<</Type /Font /Subtype /CIDFontType0 /BaseFont "
                                            : "<</Type /Font /Subtype /CIDFontType2 /BaseFont ";
  AppendName(cid, name);
  cid +=
      " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> /FontDescriptor ";
  AppendInt(cid, descriptor);
  cid += " 0 R";
  if (!face.postscriptOutlines) cid += " /CIDToGIDMap /Identity";
  cid += " /W [";
  for (std::uint32_t glyph = 0; glyph < face.used.size();) {
    if (!face.used[glyph]) {
      ++glyph;
      continue;
    }
    AppendInt(cid, glyph);
    cid += " [";
    for (bool first = true; glyph < face.used.size() && face.used[glyph]; ++glyph, first = false) {
      if (!first) cid += ' ';
      AppendNumber(cid, face.widths[glyph]);
    }
    cid += "] ";
  }
  cid += "]>>";
  file.Object(cidFont, cid);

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
  AppendInt(d, 50 + face.weight * face.weight / 4225);
  int fontFile = 0;
  if (!program.empty()) {
    fontFile = file.Reserve();
    d += face.postscriptOutlines ? " /FontFile3 " : " /FontFile2 ";
    AppendInt(d, fontFile);
    d += " 0 R";
  }
  d += ">>";
  file.Object(descriptor, d);
  if (fontFile != 0) {
    if (face.postscriptOutlines)
      file.Stream(fontFile, program, " /Subtype /OpenType");
    else
      file.Stream(fontFile, program, {}, true);
  }
  file.Stream(toUnicode, ToUnicodeMap(face.used, face.character));
}

}  // namespace pdf
