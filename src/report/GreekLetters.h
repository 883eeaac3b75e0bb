// The report spells Greek letters by the Latin keys of the Symbol face
// ("g" γ, "a" α, "D" Δ …). This maps such a piece to the Unicode letters so
// every backend and the text export show the same Greek text.
#pragma once

#include <string>
#include <string_view>

std::string SymbolToUnicode(std::string_view keys);
