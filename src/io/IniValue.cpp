#include "io/IniValue.h"

#include <algorithm>

#include "model/NumberText.h"
#include "model/Utf8.h"

namespace {

// A value's characters are UTF-16 units until it is handed over: a \x escape
// gives one unit, and two of them may make one character.
using Units = std::u16string;

void AppendUtf8Bytes(Units& units, std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    char32_t c = 0xFFFD;
    if (const std::optional<char32_t> next = NextUtf8(bytes, pos))
      c = *next;
    else
      ++pos;
    if (c >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
}

// A unit of a surrogate pair standing alone becomes '?'.
std::string ToUtf8(const Units& units) {
  std::string text;
  AppendUtf16(text, units, U'?');
  return text;
}

char16_t SimpleEscape(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
      return c;
  }
  return 0;
}

struct Unescaped {
  Units text;  // the last (or only) piece
  bool list = false;
};

// Spaces and tabs at the end of a piece go, unless the piece was quoted or
// they came from an escape (`keep` units are kept whatever they are).
void ChopTrailingBlanks(Units& text, size_t keep) {
  while (text.size() > keep && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

Unescaped Unescape(std::string_view raw) {
  Unescaped value;
  Units& text = value.text;
  bool inQuotes = false;
  bool quoted = false;  // the current piece had quotes
  size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
  };
  skipBlanks();
  size_t keep = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\\') {
      keep = text.size();
      if (++i >= raw.size()) break;
      const char escaped = raw[i++];
      if (const char16_t simple = SimpleEscape(escaped)) {
        text += simple;
      } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
        // Digits as long as they come; the unit keeps the last 16 bits.
        const int base = escaped == 'x' ? 16 : 8;
        const auto digit = [&](char d) {
          const int v = HexDigitValue(d);
          return v >= 0 && v < base ? v : -1;
        };
        if (base == 16 && (i >= raw.size() || digit(raw[i]) < 0)) continue;  // "\x" alone: nothing
        char16_t unit = base == 8 ? char16_t(escaped - '0') : 0;
        for (; i < raw.size() && digit(raw[i]) >= 0; ++i)
          unit = static_cast<char16_t>(unit * base + digit(raw[i]));
        text += unit;
      } else if (escaped == '\n' || escaped == '\r') {
        // A line continued: the break goes, both bytes of a pair of them.
        if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped) ++i;
      }  // any other escaped character goes
      keep = text.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
      keep = text.size();
    } else if (c == ',' && !inQuotes) {
      if (!quoted) ChopTrailingBlanks(text, keep);
      value.list = true;
      text.clear();
      quoted = false;
      ++i;
      skipBlanks();
      keep = 0;
    } else {
      const size_t end = std::min(raw.find_first_of("\\\",", i + 1), raw.size());
      AppendUtf8Bytes(text, raw.substr(i, end - i));
      i = end;
    }
  }
  if (!quoted) ChopTrailingBlanks(text, keep);
  return value;
}

bool StartsWith(const Units& text, std::string_view ascii) {
  return text.size() >= ascii.size() && std::equal(ascii.begin(), ascii.end(), text.begin());
}

// The items of "@Rect(1 2 3 4)" as QSettings counts them.
size_t ArgumentCount(const Units& text) {
  const size_t open = text.find(u'(');
  return static_cast<size_t>(std::count_if(text.begin() + open + 1, text.end(),
                                           [](char16_t u) { return u == ' ' || u == ')'; }));
}

}  // namespace

std::optional<std::string> IniValueText(std::string_view raw) {
  const Unescaped value = Unescape(raw);
  if (value.list) return std::string();
  const Units& text = value.text;
  if (!StartsWith(text, "@")) return ToUtf8(text);
  if (text.back() == u')') {
    if (StartsWith(text, "@ByteArray(")) {
      // The bytes as they stand, read as UTF-8.
      std::string bytes;
      for (size_t i = 11; i + 1 < text.size(); ++i)
        bytes += text[i] <= 0xFF ? static_cast<char>(text[i]) : '?';
      Units units;
      AppendUtf8Bytes(units, bytes);
      return ToUtf8(units);
    }
    if (StartsWith(text, "@String(")) return ToUtf8(text.substr(8, text.size() - 9));
    if (StartsWith(text, "@Variant(") || StartsWith(text, "@DateTime(")) return std::string();
    if ((StartsWith(text, "@Rect(") && ArgumentCount(text) == 4) ||
        (StartsWith(text, "@Size(") && ArgumentCount(text) == 2) ||
        (StartsWith(text, "@Point(") && ArgumentCount(text) == 2))
      return std::string();
    if (text == u"@Invalid()") return std::nullopt;
  }
  if (StartsWith(text, "@@")) return ToUtf8(text.substr(1));
  return ToUtf8(text);
}
