/*
 * Width is half the font height per character, counting UTF-8 lead bytes and skipping continuation
 * bytes.
 */
#include "report/TextMeasurer.h"

TextSize FixedMetrics::Measure(const Font& font, std::string_view text) {
  int characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 lead bytes only
  return {characters * font.height / 2, font.height};
}
