/*
 * Strips the characters XML forbids from text, either as UTF-16 before escaping markup characters
 * or as raw UTF-8 bytes left otherwise unchanged. Both paths share one test of which code points
 * pass.
 */
#include "render/XmlText.h"

namespace {

bool XmlAllows(char32_t c) {
  // Below 0x20, only tab, line feed and carriage return pass.
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  // Any single UTF-16 unit in the surrogate range fails here, so a surrogate only survives as part
  // of a pair in XmlEscaped.
  if (c >= 0xD800 && c < 0xE000) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

QString XmlEscaped(const QString& text) {
  QString allowed;
  allowed.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A high surrogate followed by a low one is copied whole. An unpaired surrogate falls to
    // XmlAllows and is dropped.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      allowed += c;
      allowed += text[++i];
    } else if (XmlAllows(c.unicode())) {
      allowed += c;
    }
  }
  // Escaping runs after the filter, so the references it adds are never filtered.
  return allowed.toHtmlEscaped();
}

QByteArray WithoutXmlForbiddenCharacters(const QByteArray& utf8) {
  QByteArray out;
  out.reserve(utf8.size());
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Only ASCII control bytes are tested here: bytes of 0x80 and up are never below 0x20, so
    // multi-byte sequences pass unless matched below.
    if (b < 0x20 && !XmlAllows(b)) continue;
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF; a surrogate ED A0..BF.
    if (b == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE) {
      i += 2;
      continue;
    }
    if (b == 0xED && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0xA0) {
      i += 2;
      continue;
    }
    out += char(b);
  }
  return out;
}
