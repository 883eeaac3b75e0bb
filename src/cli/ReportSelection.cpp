/*
 * Parses the --select value into eight block flags and copies them onto a document's show flags.
 * "all" and "none" set every block and the select-all flag. A comma list turns on only the named
 * blocks, leaves the others false and the select-all flag as it was.
 */
#include "cli/ReportSelection.h"

#include <algorithm>

#include "io/ShownName.h"
#include "model/Utf8.h"

namespace {

// A name's position here is its index in blocks, and ApplyReportSelection reads s[0] … s[7] in
// this same order.
constexpr const char* kBlockNames[] = {"concrete", "steel",      "bending",  "cracks",
                                       "shear",    "deflection", "stirrups", "required"};

// White space as Unicode has it: the ASCII blanks, NEL, the no-break space
// and the separators (U+1680, U+2000 … U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
bool IsSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Steps one UTF-8 character at a time. `first` is the start of the first non-blank, `last` the end
// of the last. A byte that decodes to no character counts as one non-blank byte. Text of blanks
// only gives an empty view, which matches no name. Example: " shear" followed by U+00A0 gives
// "shear".
std::string_view Trimmed(std::string_view text) {
  size_t first = text.size();
  size_t last = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const std::optional<char32_t> c = NextUtf8(text, pos);
    if (!c) ++pos;  // a byte that is no character is no blank either
    if (c && IsSpace(*c)) continue;
    first = std::min(first, start);
    last = pos;
  }
  return first < last ? text.substr(first, last - first) : std::string_view();
}

}  // namespace

std::optional<ReportSelection> ParseReportSelection(std::string_view text, std::string* error) {
  ReportSelection selection;
  // Only the exact words count: " all" goes on to the list, trims to "all", and is refused as an
  // unknown block.
  if (text == "all" || text == "none") {
    selection.selectAll = text == "all";
    selection.blocks.fill(*selection.selectAll);
    return selection;
  }
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // On the last name comma is npos, and substr clamps the length to the rest of the text.
    // "cracks,,shear" gives an empty middle name and fails. A name repeated just sets its flag
    // again.
    const std::string_view name = Trimmed(text.substr(start, comma - start));
    const auto* found = std::find(std::begin(kBlockNames), std::end(kBlockNames), name);
    if (found == std::end(kBlockNames)) {
      if (error)
        *error = "--select: unknown block \"" + NameAsText(name) +
                 "\" (all, none, or a comma list of "
                 "concrete,steel,bending,cracks,shear,deflection,stirrups,required)";
      return std::nullopt;
    }
    selection.blocks[static_cast<std::size_t>(found - std::begin(kBlockNames))] = true;
    if (comma == std::string_view::npos) return selection;
    start = comma + 1;
  }
}

void ApplyReportSelection(const ReportSelection& selection, CVELMORDoc& doc) {
  const auto& s = selection.blocks;
  const auto flag = [](bool on) { return on ? 1 : 0; };
  doc.m_showConcrete = flag(s[0]);
  doc.m_showSteel = flag(s[1]);
  doc.m_showBending = flag(s[2]);
  doc.m_showCracks = flag(s[3]);
  doc.m_showShearConcrete = flag(s[4]);
  doc.m_showDeflection = flag(s[5]);
  doc.m_showStirrups = flag(s[6]);
  doc.m_showRequiredSteel = flag(s[7]);
  // Only "all" or "none" set selectAll, so a list leaves the document's select-all flag unchanged.
  if (selection.selectAll) doc.m_showAll = flag(*selection.selectAll);
}
