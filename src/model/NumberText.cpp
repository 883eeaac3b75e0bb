#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <cstdlib>
#include <string>
#endif

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks and an optional sign; returns where the digits start.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return i;
}

#if defined(__cpp_lib_to_chars)

bool IsHexDigit(char c) { return HexDigitValue(c) >= 0; }

// Whether the decimal digits of an out-of-range number make it too large
// (true) or too small (false): the place of its first non-zero digit
// against the exponent.
bool TooLarge(std::string_view digits, bool hex) {
  long long place = 0;  // of the first significant digit, in powers of the base
  bool seenPoint = false, significant = false;
  std::size_t i = 0;
  for (; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    if (!(hex ? IsHexDigit(c) : IsDigit(c))) break;
    if (!significant && c != '0') significant = true;
    if (significant && !seenPoint) ++place;
    if (!significant && seenPoint) --place;
  }
  // The exponent, held at a bound far past any double's.
  long long exponent = 0;
  if (i + 1 < digits.size() && (digits[i] | 0x20) == (hex ? 'p' : 'e')) {
    ++i;
    const bool negative = digits[i] == '-';
    if (digits[i] == '+' || digits[i] == '-') ++i;
    for (; i < digits.size() && IsDigit(digits[i]); ++i)
      exponent = std::min(exponent * 10 + (digits[i] - '0'), 1000000000LL);
    if (negative) exponent = -exponent;
  }
  return exponent + place > 0;
}

// The digits after the sign; 0 when they are no number.
std::size_t ReadUnsigned(std::string_view digits, double& value) {
  const char* first = digits.data();
  const char* last = first + digits.size();
  if (first == last || *first == '+' || *first == '-') return 0;
  // "0x" and hexadecimal digits, or a point and one, as strtod reads them.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] | 0x20) == 'x' &&
      (IsHexDigit(digits[2]) || (digits[2] == '.' && digits.size() > 3 && IsHexDigit(digits[3])))) {
    double v = 0;
    const auto [end, ec] = std::from_chars(first + 2, last, v, std::chars_format::hex);
    if (ec == std::errc()) {
      value = v;
      return static_cast<std::size_t>(end - first);
    }
    if (ec == std::errc::result_out_of_range) {
      value = TooLarge(digits.substr(2), true) ? std::numeric_limits<double>::infinity() : 0.0;
      return static_cast<std::size_t>(end - first);
    }
  }
  double v = 0;
  const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    value = TooLarge(digits, false) ? std::numeric_limits<double>::infinity() : 0.0;
    return static_cast<std::size_t>(end - first);
  }
  if (ec != std::errc()) return 0;
  value = v;
  return static_cast<std::size_t>(end - first);
}

#else

// A standard library without from_chars for doubles (libc++ before 20, as
// in the WebAssembly build): its C library's strtod, which on those
// platforms knows only the "C" locale's full stop. It is given the run of
// characters a number can be made of.
std::size_t ReadUnsigned(std::string_view digits, double& value) {
  if (digits.empty() || digits[0] == '+' || digits[0] == '-' || IsBlank(digits[0])) return 0;
  std::size_t length = 0;
  const auto partOfANumber = [](char c) {
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ||
           std::string_view(".+-()_").find(c) != std::string_view::npos;
  };
  while (length < digits.size() && partOfANumber(digits[length])) ++length;
  const std::string text(digits.substr(0, length));
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return 0;
  value = v;
  return static_cast<std::size_t>(end - text.c_str());
}

#endif

}  // namespace

std::size_t ReadDouble(std::string_view text, double& value) {
  bool negative = false;
  const std::size_t start = SkipBlanksAndSign(text, negative);
  double v = 0;
  const std::size_t length = ReadUnsigned(text.substr(start), v);
  if (length == 0) return 0;
  value = negative ? -v : v;
  return start + length;
}

std::size_t ReadInteger(std::string_view text, long long& value) {
  bool negative = false;
  const std::size_t start = SkipBlanksAndSign(text, negative);
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == start) return 0;
  // The digits with their minus sign, so that the smallest value fits.
  unsigned long long magnitude = 0;
  if (std::from_chars(text.data() + start, text.data() + end, magnitude).ec != std::errc())
    return 0;
  constexpr unsigned long long kMax = std::numeric_limits<long long>::max();
  if (magnitude > kMax + (negative ? 1 : 0)) return 0;
  value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
  return end;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
