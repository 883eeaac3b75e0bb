/*
 * Replaces each ASCII letter of a Symbol-face key string with its Greek letter from two 26-entry
 * tables, and copies every other byte as it stands.
 */
#include "report/GreekLetters.h"

namespace {

// Symbol-face glyphs for 'A'..'Z' and 'a'..'z', as UTF-8.
constexpr const char* kUpper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                    "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                    "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
constexpr const char* kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                    "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                    "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};

}  // namespace

std::string SymbolToUnicode(std::string_view keys) {
  std::string out;
  out.reserve(keys.size() * 2);
  for (char c : keys) {
    // The key's offset from 'A' or 'a' indexes the table. For "Dx", D (3) gives "Δ" and x (23)
    // gives "ξ". Bytes outside both ranges, including each byte of a multibyte character, pass
    // through unchanged.
    if (c >= 'A' && c <= 'Z') out += kUpper[c - 'A'];
    else if (c >= 'a' && c <= 'z') out += kLower[c - 'a'];
    else out += c;
  }
  return out;
}
