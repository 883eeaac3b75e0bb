// UTF-8, the program's one text encoding inside: the one decoder the project
// file, the JSON and XML writers, the PDF writer and the text shaper share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Decodes the character at `pos` and moves past it. On a malformed sequence
// (cut short, overlong, a surrogate, past U+10FFFF, a stray byte) it returns
// nullopt and leaves `pos` where it was.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos);

// Every character of the text; each byte that starts no well-formed sequence
// is one U+FFFD.
std::u32string CodePoints(std::string_view utf8);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t c);

// Appends UTF-16 text as UTF-8: a surrogate pair as its one character, a
// surrogate standing alone as `loneSurrogate`.
void AppendUtf16(std::string& out, std::u16string_view units, char32_t loneSurrogate);
