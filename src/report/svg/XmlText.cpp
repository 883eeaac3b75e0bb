#include "report/svg/XmlText.h"

#include "model/Utf8.h"

namespace {

bool XmlAllows(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  if (c >= 0xD800 && c < 0xE000) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

}  // namespace

void AppendXmlText(std::string& out, std::string_view utf8) {
  for (const char32_t c : CodePoints(utf8)) {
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
        if (XmlAllows(c)) AppendUtf8(out, c);
    }
  }
}
