/*
 * Turns system text, such as an errno's description, into UTF-8 by re-encoding each code point
 * CodePoints yields.
 */
#include "io/SystemText.h"

#include <cstring>

#include "model/Utf8.h"

std::string SystemText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char32_t c : CodePoints(bytes)) AppendUtf8(text, c);
  return text;
}

std::string SystemReason(int error) { return SystemText(std::strerror(error)); }
