/*
 * Copies UTF-8 text into XML: the five markup characters become references, and code points XML
 * forbids are dropped. The input is split into code points by pdf::CodePoints, then the survivors
 * are re-encoded as UTF-8.
 */
#include "report/svg/XmlText.h"

#include "report/pdf/PdfSyntax.h"

namespace {

bool XmlAllows(char32_t c) {
  // Below U+0020, only tab, line feed and carriage return are allowed.
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  if (c >= 0xD800 && c < 0xE000) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

// Standard UTF-8 encoding by code point range: U+00E9 becomes C3 A9. XmlAllows has already limited
// c to at most U+10FFFF.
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

}  // namespace

void AppendXmlText(std::string& out, std::string_view utf8) {
  for (const char32_t c : pdf::CodePoints(utf8)) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Forbidden code points are skipped without any replacement.
        if (XmlAllows(c)) AppendUtf8(out, c);
    }
  }
}
