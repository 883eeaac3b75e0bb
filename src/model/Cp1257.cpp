/*
 * Converts between Windows-1257 bytes and UTF-8 through one table of 128 characters for the bytes
 * 0x80 to 0xFF; bytes below 0x80 pass through unchanged both ways. Decoding never fails: a byte
 * whose slot is 0 becomes the code point with its own number. Encoding walks the UTF-8 text one
 * character at a time with NextUtf8 and looks each one up in the same table, giving up on the
 * first character it cannot place. IsValidUtf8 and AppendUtf8 reuse the same decoder and encoder.
 */
#include "model/Cp1257.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 0x80..0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0,      0x2039, 0,      0x00A8, 0x02C7, 0x00B8,  // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0,      0x203A, 0,      0x00AF, 0x02DB, 0,       // 0x98
    0x00A0, 0,      0x00A2, 0x00A3, 0x00A4, 0,      0x00A6, 0x00A7,  // 0xA0
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,  // 0xB8
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,  // 0xC0
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,  // 0xC8
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,  // 0xD0
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,  // 0xD8
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,  // 0xE0
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,  // 0xE8
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,  // 0xF0
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9,  // 0xF8
};

// Decodes the character at `pos` and moves past it; nullopt on a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& pos) {
  // The caller must keep pos below s.size(); the first byte is read before any length check.
  const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t lead = byte(pos);
  int length;
  char32_t c;
  char32_t smallest;
  // The lead byte gives the length and its payload bits. For example, 0xC3 0xA9 gives c = 0x03,
  // then (0x03 << 6) | 0x29 = 0xE9. A stray continuation byte (0x80..0xBF) or a lead of 0xF8 or
  // above fails here.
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
  // A sequence cut off by the end of the text is malformed, and pos stays where it was.
  if (s.size() - pos < static_cast<size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, values above U+10FFFF and UTF-16 surrogates. For example, 0xC0 0x80
  // decodes to 0, which is below the smallest value of 0x80 for two bytes.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

std::optional<char> Cp1257Byte(char32_t c) {
  // The search is linear over the 128 slots; a character in no slot has no byte.
  if (c < 0x80) return static_cast<char>(c);
  for (size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

// The caller passes a code point no higher than U+10FFFF. For example, U+00E9 takes the two-byte
// branch: 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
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

std::string Cp1257ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto byte = static_cast<std::uint8_t>(b);
    if (byte < 0x80) {
      out += b;
    } else {
      const char32_t c = kUpperHalf[byte - 0x80];
      // A byte whose slot is 0 is appended as its own number, so byte 0xNN becomes U+00NN, two
      // UTF-8 bytes.
      AppendUtf8(out, c != 0 ? c : byte);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToCp1257(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // The whole conversion fails on the first bad character; no partial result is returned.
  for (size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> c = NextUtf8(utf8, pos);
    if (!c) return std::nullopt;
    const std::optional<char> byte = Cp1257Byte(*c);
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  // Succeeds only when NextUtf8 consumes the whole text; an empty text is valid.
  for (size_t pos = 0; pos < bytes.size();)
    if (!NextUtf8(bytes, pos)) return false;
  return true;
}
