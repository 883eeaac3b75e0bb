/*
 * Writes the low-level pieces of a PDF file as text: locale-free numbers, integers, hex digits,
 * names, document text strings and zlib-compressed streams. File keeps the whole output in one
 * string. Reserve hands out object numbers in increasing order, and Begin records each object's
 * byte offset under its number and writes its header. End closes the object, and Finish builds the
 * cross-reference table from the recorded offsets. Objects may be written in any order once
 * reserved; a number never written keeps offset 0 in the table. Finish moves the string out, so
 * the File is spent after it.
 */
#include "report/pdf/PdfSyntax.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pdf {

// Scales the value to whole units of the last decimal and rounds once: 1.23456 with 3 decimals
// gives n = 1235, whole 1, fraction 235, written "1.235".
char* FormatNumber(char* at, double value, int decimals) {
  static constexpr long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  if (!std::isfinite(value)) value = 0;  // a page never holds one; a reader would reject it
  decimals = std::clamp(decimals, 0, 7);
  const double scaled = value * static_cast<double>(kPowers[decimals]);
  // The 1e15 limit keeps llround's result inside long long and inside the range where a double
  // holds whole numbers exactly.
  if (!(std::abs(scaled) < 1e15)) {
    // Beyond what a page holds; written whole.
    return std::to_chars(at, at + 24, std::round(value), std::chars_format::fixed, 0).ptr;
  }
  // Whole numbers of the last decimal, written digit by digit: a page's
  // numbers are many, and this is several times faster than a general
  // conversion.
  long long n = std::llround(scaled);
  if (n < 0) {
    *at++ = '-';  // n is not 0: never "-0"
    n = -n;
  }
  long long whole = n / kPowers[decimals], fraction = n % kPowers[decimals];
  char digits[24];
  int count = 0;
  // Digits are collected least significant first and then reversed; the do-while writes "0" for a
  // zero whole part.
  do digits[count++] = static_cast<char>('0' + whole % 10);
  while ((whole /= 10) != 0);
  while (count > 0) *at++ = digits[--count];
  // Trailing zeros are dropped first: 1.5 with 3 decimals gives fraction 500, trimmed to 5 with
  // places 1, written "1.5".
  if (fraction != 0) {
    int places = decimals;
    while (fraction % 10 == 0) fraction /= 10, --places;
    *at++ = '.';
    // Filling from the right keeps leading zeros: 0.05 gives fraction 50, trimmed to 5 with places
    // 2, written as "05" after the point.
    for (int i = places - 1; i >= 0; --i, fraction /= 10)
      at[i] = static_cast<char>('0' + fraction % 10);
    at += places;
  }
  return at;
}

void AppendNumber(std::string& out, double value, int decimals) {
  char buffer[kNumberSize];
  out.append(buffer, FormatNumber(buffer, value, decimals));
}

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  // 24 bytes hold any long long, which needs at most 20 characters.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Only the low 4 * digits bits are written; higher bits are dropped.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 15];
}

std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  points.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char lead = s[i];
    int more = 0;
    char32_t point = 0, least = 0;
    if (lead < 0x80) {
      points.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      more = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3, point = lead & 0x07, least = 0x10000;
    } else {
      points.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Stops at the first byte that is not a continuation byte, or after `more` of them.
    for (; j < n && j <= i + more && (s[j] & 0xC0) == 0x80; ++j)
      point = (point << 6) | (s[j] & 0x3F);
    // Rejects truncated, overlong, out-of-range and surrogate sequences. Only the lead byte is
    // replaced, and decoding resumes at the next byte, so each stray continuation byte becomes its
    // own U+FFFD.
    if (j != i + 1 + more || point < least || point > 0x10FFFF ||
        (point >= 0xD800 && point < 0xE000)) {
      points.push_back(0xFFFD);
      ++i;
      continue;
    }
    points.push_back(point);
    i = j;
  }
  return points;
}

void AppendTextString(std::string& out, std::string_view utf8) {
  const std::vector<char32_t> points = CodePoints(utf8);
  bool plain = true;
  // An empty text counts as plain and is written as "()".
  for (const char32_t c : points) plain = plain && c >= 0x20 && c < 0x7F;
  if (plain) {
    out += '(';
    for (const char32_t c : points) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
    out += ')';
    return;
  }
  out += "<FEFF";
  for (const char32_t c : points) {
    if (c < 0x10000) {
      AppendHex(out, c, 4);
    } else {
      // Supplementary code points become surrogate pairs: U+1F600 gives D83D then DE00.
      AppendHex(out, 0xD800 + ((c - 0x10000) >> 10), 4);
      AppendHex(out, 0xDC00 + ((c - 0x10000) & 0x3FF), 4);
    }
  }
  out += '>';
}

void AppendName(std::string& out, std::string_view name) {
  out += '/';
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '+' || c == '_' || c == '.';
    if (plain) {
      out += c;
    } else {
      out += '#';
      // The cast keeps bytes above 127 at two hex digits; a space becomes "#20".
      AppendHex(out, static_cast<unsigned char>(c), 2);
    }
  }
}

std::optional<std::string> Deflate(std::string_view data, int level) {
  // A window and hash table no larger than the data: zlib clears its table
  // for every stream, and most of a PDF's streams are a few kilobytes.
  int windowBits = 9;
  while (windowBits < 15 && (std::size_t{1} << windowBits) < data.size()) ++windowBits;
  const int memLevel = std::clamp(windowBits - 7, 1, 8);
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, windowBits, memLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::nullopt;
  std::string packed(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  // With room for deflateBound's size, one call finishes.
  const int status = deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  // deflateEnd runs before the status check, so zlib's state is released on failure too.
  if (status != Z_STREAM_END) return std::nullopt;
  return packed;
}

File::File() {
  // The second line's bytes above 127 tell a transfer program the file is binary.
  out_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int File::Reserve() {
  // Numbers start at 1, and offsets_ holds number N at index N - 1.
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

std::string& File::Begin(int number) {
  // at() throws std::out_of_range for a number that was never reserved.
  offsets_.at(static_cast<std::size_t>(number) - 1) = out_.size();
  AppendInt(out_, number);
  out_ += " 0 obj\n";
  return out_;
}

void File::End() { out_ += "\nendobj\n"; }

void File::Object(int number, std::string_view body) {
  Begin(number) += body;
  End();
}

void File::Stream(int number, std::string_view data, std::string_view extra, bool length1,
                  bool compress) {
  const std::optional<std::string> packed = compress ? Deflate(data) : std::nullopt;
  // From here on `compress` means compression succeeded; otherwise the raw data goes out with a
  // plain /Length.
  compress = packed.has_value();
  std::string& out = Begin(number);
  out += compress ? "<</Filter /FlateDecode /Length " : "<</Length ";
  AppendInt(out, static_cast<long long>(compress ? packed->size() : data.size()));
  if (length1) {
    out += " /Length1 ";
    AppendInt(out, static_cast<long long>(data.size()));
  }
  out += extra;
  out += ">>\nstream\n";
  out += compress ? std::string_view(*packed) : data;
  out += "\nendstream";
  End();
}

std::string File::Finish(int root, int info) {
  // The table's own offset is taken before it is written, for startxref.
  const std::size_t xref = out_.size();
  out_ += "xref\n0 ";
  AppendInt(out_, static_cast<long long>(offsets_.size()) + 1);
  // Entry 0 is the head of the free list, with generation 65535.
  out_ += "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets_) {
    char entry[21];
    // Each entry is exactly 20 bytes. snprintf needs the 21st for its terminator, which is not
    // appended.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out_.append(entry, 20);
  }
  out_ += "trailer\n<</Size ";
  AppendInt(out_, static_cast<long long>(offsets_.size()) + 1);
  out_ += " /Root ";
  AppendInt(out_, root);
  out_ += " 0 R /Info ";
  AppendInt(out_, info);
  out_ += " 0 R>>\nstartxref\n";
  AppendInt(out_, static_cast<long long>(xref));
  out_ += "\n%%EOF\n";
  return std::move(out_);
}

}  // namespace pdf
