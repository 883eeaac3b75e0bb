/*
 * Converts paths between the system's bytes and QString without losing bytes that are not UTF-8.
 * PathFromNative decodes each well-formed UTF-8 character and turns every other byte b into the
 * lone unit 0xDC00 + b. NativePath undoes this, writing runs of ordinary units as UTF-8 and each
 * escape unit as its byte again. ShownPath writes a path for messages, in $'…' form when it holds
 * control characters or escaped bytes.
 */
#include "io/NativePath.h"

#include <algorithm>

namespace {

// Only bytes 0x80 to 0xFF are ever escaped, since every byte below 0x80 decodes as itself.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscapedByte(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

unsigned char Byte(std::string_view bytes, size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

// The length of the well-formed UTF-8 character at `i`, or 0.
size_t CharacterLength(std::string_view bytes, size_t i, char32_t& c) {
  const unsigned char lead = Byte(bytes, i);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  size_t length;
  char32_t lowest;
  // E.g. C3 A9: the lead gives 3, the next byte 0x29, and 3 << 6 | 0x29 is 0xE9.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, lowest = 0x80, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, lowest = 0x800, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, lowest = 0x10000, c = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((Byte(bytes, i + k) & 0xC0) != 0x80) return 0;
    c = c << 6 | (Byte(bytes, i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are no characters.
  if (c < lowest || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) return 0;
  // E.g. C0 80 decodes to 0, which is below 0x80, so it fails and its bytes are escaped one by
  // one.
  return length;
}

}  // namespace

QString PathFromNative(std::string_view bytes) {
  QString path;
  path.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const size_t length = CharacterLength(bytes, i, c);
    if (length == 0) {
      // A failure consumes one byte, so the next byte is tried as a lead: E2 82 41 gives DCE2,
      // DC82, 'A'.
      path += QChar(char16_t(kEscapeBase + Byte(bytes, i)));
      ++i;
      continue;
    }
    const char32_t one[] = {c};
    path += QString::fromUcs4(one, 1);
    i += length;
  }
  return path;
}

std::string NativePath(const QString& path) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(path.size()));
  for (qsizetype i = 0; i < path.size();) {
    const qsizetype start = i;
    while (i < path.size() && !IsEscapedByte(path[i].unicode())) ++i;
    bytes += path.mid(start, i - start).toStdString();
    // Escape units give back their byte, e.g. DCE9 gives the byte 0xE9.
    for (; i < path.size() && IsEscapedByte(path[i].unicode()); ++i)
      bytes += static_cast<char>(path[i].unicode() - kEscapeBase);
  }
  return bytes;
}

QString ShownPath(const QString& path) {
  const auto plain = [](QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7F &&
           !(c.unicode() >= 0x80 && c.unicode() < 0xA0) && !IsEscapedByte(c.unicode());
  };
  // A path with no control character and no escaped byte is shown as it stands, without quotes.
  if (std::all_of(path.begin(), path.end(), plain)) return path;
  QString shown = QStringLiteral("$'");
  for (const QChar c : path) {
    const char16_t u = c.unicode();
    if (u == '\n')
      shown += QStringLiteral("\\n");
    else if (u == '\t')
      shown += QStringLiteral("\\t");
    else if (u == '\r')
      shown += QStringLiteral("\\r");
    else if (u == '\\' || u == '\'')
      shown += QLatin1Char('\\') + c;
    else if (plain(c))
      shown += c;
    else if (IsEscapedByte(u) || u < 0x80)
      shown += QStringLiteral("\\x%1").arg(IsEscapedByte(u) ? u - kEscapeBase : u, 2, 16,
                                           QLatin1Char('0'));
    else
      shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
  }
  return shown + QLatin1Char('\'');
}
