// A value in the settings files of the desktop program, which Qt's QSettings
// writes in its INI form: quoting, backslash escapes (\n, \x20AC, \101),
// UTF-8, and a comma outside quotes making a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value's text as QSettings hands it over for a text setting, from the
// raw text after the '=': a list ("a, b") gives an empty text; "@@x" stands
// for "@x"; "@Invalid()" is no value (nothing), so the default holds. The
// binary forms QSettings writes for other kinds of values (@Variant(…),
// @DateTime(…), @Rect(…) …) give an empty text.
std::optional<std::string> IniValueText(std::string_view raw);
