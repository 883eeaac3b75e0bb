/*
 * Decodes and encodes UTF-8 one character at a time. NextUtf8 is the one checker: CodePoints and
 * IsValidUtf8 walk a text by calling it again and again, and it moves `pos` only when it succeeds.
 * AppendUtf8 encodes one code point, and AppendUtf16 pairs surrogates before handing each
 * character to it.
 */
#include "model/Utf8.h"

#include <cstdint>

std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(pos);
  int length;
  char32_t c;
  char32_t smallest;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  // The caller must keep `pos` below `s.size()`, since the lead byte was already read; the whole
  // sequence must fit before any continuation byte is read.
  if (s.size() - pos < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // This rejects overlong forms: C0 80 decodes to 0, which is below the 0x80 a two-byte form
  // needs.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

std::u32string CodePoints(std::string_view utf8) {
  std::u32string points;
  points.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (const std::optional<char32_t> c = NextUtf8(utf8, pos)) {
      points += *c;
    } else {
      points += U'\uFFFD';
      // NextUtf8 left `pos` unmoved, so stepping one byte here keeps the loop going and gives each
      // bad byte one U+FFFD.
      ++pos;
    }
  }
  return points;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();)
    if (!NextUtf8(bytes, pos)) return false;
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::string& out, std::u16string_view units, char32_t loneSurrogate) {
  for (size_t i = 0; i < units.size(); ++i) {
    const char32_t u = units[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? loneSurrogate : u);
    }
  }
}
