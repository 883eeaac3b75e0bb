/*
 * Turns a path's bytes into text for messages. ShownPath returns the path unchanged when every
 * character decodes as UTF-8 and is printable; otherwise it returns the shell's $'…' form.
 * NameAsText puts '?' in place of each byte that does not decode.
 */
#include "io/ShownName.h"

#include <cstdio>
#include <optional>

#include "model/Utf8.h"

namespace {

// C0 controls, DEL and the C1 range 0x80–0x9F are not plain.
bool IsPlain(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

bool IsPlainText(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> c = NextUtf8(text, pos);
    if (!c || !IsPlain(*c)) return false;
  }
  return true;
}

std::string Hex(const char* format, unsigned value) {
  char digits[8];
  std::snprintf(digits, sizeof digits, format, value);
  return digits;
}

}  // namespace

std::string ShownPath(std::string_view path) {
  if (IsPlainText(path)) return std::string(path);
  std::string shown = "$'";
  for (size_t pos = 0; pos < path.size();) {
    const size_t start = pos;
    const std::optional<char32_t> c = NextUtf8(path, pos);
    if (!c) {
      // A byte that does not decode is shown alone, e.g. 0xE9 as \xe9, and the scan steps one byte
      // on.
      shown += Hex("\\x%02x", static_cast<unsigned char>(path[pos++]));
    } else if (*c == '\n') {
      shown += "\\n";
    } else if (*c == '\t') {
      shown += "\\t";
    } else if (*c == '\r') {
      shown += "\\r";
    } else if (*c == '\\' || *c == '\'') {
      shown += '\\';
      shown += static_cast<char>(*c);
    } else if (IsPlain(*c)) {
      shown += path.substr(start, pos - start);
    } else if (*c < 0x80) {
      shown += Hex("\\x%02x", *c);
    } else {
      shown += Hex("\\u%04x", *c);
    }
  }
  return shown + "'";
}

std::string NameAsText(std::string_view name) {
  std::string text;
  text.reserve(name.size());
  for (size_t pos = 0; pos < name.size();) {
    const size_t start = pos;
    if (NextUtf8(name, pos)) {
      text += name.substr(start, pos - start);
    } else {
      text += '?';
      ++pos;
    }
  }
  return text;
}
