#include "io/IniFile.h"

#include <map>
#include <vector>

#include "model/NumberText.h"
#include "model/Utf8.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Line {
  std::string_view text;
  size_t equals = std::string_view::npos;  // the '=' outside quotes, in `text`
};

// The next line from `pos` on, comments and blank lines skipped. A backslash
// takes the character after it (a line break too) into the line, and so do
// quotes; a ';' outside quotes ends the line. False at the end of the file.
bool NextLine(std::string_view data, size_t& pos, Line& line) {
  bool inQuotes = false;
  size_t equals = std::string_view::npos;
  size_t start = pos;
  while (start < data.size() && IsSpace(data[start])) ++start;
  size_t i = start;
  while (i < data.size()) {
    const char c = data[i++];
    if (c == '=') {
      if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == start + 1) {
        ++start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < data.size()) {
        const char next = data[i++];
        if (i < data.size() &&
            ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
          ++i;
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == ';') {
      if (i == start + 1) {  // a comment line
        while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < data.size() && IsSpace(data[i])) ++i;
        start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  line.text = data.substr(start, i - start);
  line.equals = equals == std::string_view::npos ? equals : equals - start;
  return !line.text.empty();
}

void AppendUnit(std::string& key, char32_t unit) {
  AppendUtf8(key, unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit);
}

// A key or section name as written: "%XX" and "%UXXXX" stand for the
// character with that code, and a backslash for '/'.
std::string UnescapedKey(std::string_view bytes) {
  std::string key;
  for (size_t pos = 0; pos < bytes.size();) {
    const char c = bytes[pos];
    if (c == '\\') {
      key += '/';
      ++pos;
      continue;
    }
    if (c == '%' && pos + 1 < bytes.size()) {
      const size_t first = pos + (bytes[pos + 1] == 'U' ? 2 : 1);
      const size_t digits = bytes[pos + 1] == 'U' ? 4 : 2;
      char32_t unit = 0;
      bool hex = first + digits <= bytes.size();
      for (size_t k = 0; hex && k < digits; ++k) {
        const int v = HexDigitValue(bytes[first + k]);
        hex = v >= 0;
        unit = unit * 16 + static_cast<char32_t>(v);
      }
      if (hex) {
        AppendUnit(key, unit);
        pos = first + digits;
        continue;
      }
      key += '%';
      ++pos;
      continue;
    }
    const size_t start = pos;
    if (!NextUtf8(bytes, pos)) {
      AppendUnit(key, 0xFFFD);
      ++pos;
      continue;
    }
    key += bytes.substr(start, pos - start);
  }
  return key;
}

// QSettings trims a section's name as Latin-1 text.
std::string_view TrimmedName(std::string_view name) {
  const auto space = [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || u == 0x85 || u == 0xA0;
  };
  while (!name.empty() && space(name.front())) name.remove_prefix(1);
  while (!name.empty() && space(name.back())) name.remove_suffix(1);
  return name;
}

bool IsGeneral(std::string_view name) {
  constexpr std::string_view kGeneral = "general";
  if (name.size() != kGeneral.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if ((name[i] | 0x20) != kGeneral[i]) return false;
  return true;
}

// The prefix a section gives its keys: "" for [General], "Name/" otherwise
// ("[%General]" names a section "General").
std::string SectionPrefix(std::string_view header) {
  const size_t close = header.find(']');
  const std::string_view name =
      TrimmedName(close == header.npos ? header.substr(1) : header.substr(1, close - 1));
  if (IsGeneral(name)) return {};
  if (name.starts_with('%') && IsGeneral(name.substr(1))) return std::string(name.substr(1)) + "/";
  return UnescapedKey(name) + "/";
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view file, std::string_view key) {
  if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
  // Each section's lines (a section given twice has both parts), by its prefix.
  std::map<std::string, std::vector<Line>, std::less<>> sections;
  std::string prefix;
  size_t pos = 0;
  for (Line line; NextLine(file, pos, line);) {
    if (line.text.starts_with('['))
      prefix = SectionPrefix(line.text);
    else if (line.equals != std::string_view::npos)
      sections[prefix].push_back(line);
  }
  // The last section named no later than the key; QSettings reads no other.
  auto section = sections.upper_bound(key);
  if (section == sections.begin()) return std::nullopt;
  --section;
  if (section->first.empty() || !key.starts_with(section->first)) return std::nullopt;
  const std::string_view name = key.substr(section->first.size());
  for (auto line = section->second.rbegin(); line != section->second.rend(); ++line) {
    std::string_view lineKey = line->text.substr(0, line->equals);
    while (!lineKey.empty() && (lineKey.back() == ' ' || lineKey.back() == '\t'))
      lineKey.remove_suffix(1);
    if (UnescapedKey(lineKey) == name) return std::string(line->text.substr(line->equals + 1));
  }
  return std::nullopt;
}
