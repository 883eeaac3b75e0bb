// Windows-1257 (Baltic), the code page of the project file's texts on an
// Estonian Windows desktop, and its conversion to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte decodes to a character. The few bytes the code page leaves
// undefined come back as the character with the same number (U+0081 …), so
// nothing read from a file is lost.
std::string Cp1257ToUtf8(std::string_view bytes);

// nullopt when the text is not valid UTF-8 or holds a character the code page
// has no byte for.
std::optional<std::string> Utf8ToCp1257(std::string_view utf8);
