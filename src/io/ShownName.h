// File names are the system's bytes, UTF-8 or not: a name given on the
// command line that is not UTF-8 (a Windows-1257 name, say "p\xe9.vlm") still
// opens that file and writes that name. These turn such a name into text.
#pragma once

#include <string>
#include <string_view>

// The name for a one-line message: as it is when it is printable UTF-8;
// otherwise in the shell's $'…' quoting, bytes that are not UTF-8 and
// control characters (a line break) as \xNN or \n, so the message stays one
// line and the name can be typed back.
std::string ShownPath(std::string_view path);

// The name as UTF-8 text (a document title, an echoed argument): each byte
// that is no part of a UTF-8 character becomes '?'.
std::string NameAsText(std::string_view name);
