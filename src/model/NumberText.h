// Reading numbers as the C library's strtod and strtol read them in the "C"
// locale, whatever the process locale and on every platform: leading blanks,
// a sign, decimal and hexadecimal forms, "inf", "infinity" and "nan". A full
// stop is the only decimal separator.
#pragma once

#include <cstddef>
#include <string_view>

// Reads the number at the start of `text`; returns how many bytes it took
// (leading blanks included), 0 when no number is there and `value` is left
// alone. A value too large for a double reads as an infinity with its sign,
// one too small as zero or the nearest subnormal, as strtod gives them.
std::size_t ReadDouble(std::string_view text, double& value);

// The same for a decimal integer; a value outside long long's range takes no
// bytes and leaves `value` alone.
std::size_t ReadInteger(std::string_view text, long long& value);

// The value of a hexadecimal digit (either case); -1 for any other character.
int HexDigitValue(char c);
