// printf-style number formatting that never depends on the process locale.
#pragma once

#include <string>

// Formats one double with a format constant of the program, such as
// " = %3.2llf mm". Every conversion (%f, %e, %g, with flags, width and
// precision; an "l" or "ll" before it is ignored) prints `value`; "%%" prints
// "%". %d prints the value truncated toward zero. The decimal separator is
// always a full stop. Non-finite values print as "nan", "inf" or "-inf",
// padded to the conversion's width like any number.
std::string FormatValue(const char* format, double value);

// "%d / %d" and the like: each %d takes the next integer.
std::string FormatInts(const char* format, int first, int second);
