// Text that goes into an XML file (SVG) as it is meant: escaped, and without
// the characters XML does not allow at all (control characters other than
// tab and the line ends, U+FFFE, U+FFFF, surrogates); a byte that starts no
// valid UTF-8 sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

// Appends `utf8` fit to stand between two tags or in a quoted attribute:
// <, >, &, " and ' as references.
void AppendXmlText(std::string& out, std::string_view utf8);
