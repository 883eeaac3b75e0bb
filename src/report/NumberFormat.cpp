/*
 * Formats one value printf-style with std::to_chars, so the output never depends on the locale.
 * FormatValue and FormatInts walk the format and copy plain characters; for each '%',
 * ParseConversion reads flags, width, precision and type into a Conversion. Convert gets the
 * digits from Digits, then places the sign and padding. FormatInts forces every conversion to 'd'
 * and hands out its two integers in turn.
 */
#include "report/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

struct Conversion {
  bool leftAlign = false, plus = false, space = false, alternate = false, zeroPad = false;
  int width = 0;
  int precision = -1;
  char type = 'f';
};

// Reads the conversion that starts after a '%'; returns the position after it.
const char* ParseConversion(const char* p, Conversion& c) {
  for (;; ++p) {
    if (*p == '-') c.leftAlign = true;
    else if (*p == '+') c.plus = true;
    else if (*p == ' ') c.space = true;
    else if (*p == '#') c.alternate = true;
    else if (*p == '0') c.zeroPad = true;
    else break;
  }
  while (*p >= '0' && *p <= '9') c.width = c.width * 10 + (*p++ - '0');
  if (*p == '.') {
    ++p;
    c.precision = 0;
    while (*p >= '0' && *p <= '9') c.precision = c.precision * 10 + (*p++ - '0');
  }
  while (*p == 'l' || *p == 'h' || *p == 'L') ++p;
  // Length modifiers are skipped, so "%3.2llf" reads as width 3, precision 2, type f. A format
  // ending right after '%' keeps type 'f' and does not step past the terminator.
  if (*p != '\0') c.type = *p++;
  return p;
}

std::string Digits(const Conversion& c, double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[400];
  std::to_chars_result r{};
  switch (c.type) {
    case 'd':
    case 'i': {
      double t = std::trunc(value);
      // A truncated value outside long long's range prints as "inf" or "-inf" instead of being
      // cast.
      if (t >= 9.2e18 || t <= -9.2e18) return t < 0 ? "-inf" : "inf";
      r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(t));
      break;
    }
    case 'e':
    case 'E':
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                        c.precision < 0 ? 6 : c.precision);
      break;
    case 'g':
    case 'G':
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                        c.precision < 0 ? 6 : c.precision);
      break;
    default:
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                        c.precision < 0 ? 6 : c.precision);
      break;
  }
  std::string s(buf, r.ptr);
  // The '#' flag with precision 0 keeps the point: "%#.0f" of 2.0 gives "2.".
  if (c.alternate && (c.type == 'f' || c.type == 'F') && c.precision == 0) s += '.';
  if (c.type == 'E' || c.type == 'G')
    for (char& ch : s) ch = static_cast<char>(ch == 'e' ? 'E' : ch);
  return s;
}

std::string Convert(const Conversion& c, double value) {
  std::string s = Digits(c, value);
  const bool finite = std::isfinite(value);
  std::string sign;
  // Digits' leading '-' is taken off so the padding rules can place the sign; "-inf" is split the
  // same way.
  if (!s.empty() && s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  } else if (c.plus) {
    sign = "+";
  } else if (c.space) {
    sign = " ";
  }
  const int length = static_cast<int>(sign.size() + s.size());
  if (length >= c.width) return sign + s;
  const std::string pad(static_cast<size_t>(c.width - length), ' ');
  if (c.leftAlign) return sign + s + pad;
  // Zeros go between sign and digits: "%06.1f" of -2.5 gives "-" + "00" + "2.5" = "-002.5".
  // Non-finite values are padded with spaces instead.
  if (c.zeroPad && finite) return sign + std::string(pad.size(), '0') + s;
  return pad + sign + s;
}

}  // namespace

std::string FormatValue(const char* format, double value) {
  std::string out;
  for (const char* p = format; *p != '\0';) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Conversion c;
    p = ParseConversion(p, c);
    out += Convert(c, value);
  }
  return out;
}

std::string FormatInts(const char* format, int first, int second) {
  std::string out;
  int used = 0;
  for (const char* p = format; *p != '\0';) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    Conversion c;
    p = ParseConversion(p, c);
    c.type = 'd';
    // The first conversion takes first and every later one takes second: "%d / %d" with 3 and 7
    // gives "3 / 7".
    out += Convert(c, used++ == 0 ? first : second);
  }
  return out;
}
