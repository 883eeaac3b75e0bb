// Report-line helpers for the tests of the printed blocks: the body lines
// of a text export and the colour and weight each text was drawn with.
#pragma once

#include <string>
#include <vector>

#include "support/BodyLines.h"
#include "support/PassRunner.h"

namespace blocktest {

// The report's body lines that hold text, so a block reads the same
// wherever its page breaks fall.
inline std::vector<std::string> BodyTextLines(const RecordedPass& r) {
  std::vector<std::string> lines;
  for (const BodyLine& line : BodyLines(r))
    if (!line.text.empty()) lines.push_back(line.text);
  return lines;
}

// The body lines from the one starting with `first` up to the end.
inline std::vector<std::string> LinesFrom(const RecordedPass& r, const std::string& first) {
  std::vector<std::string> lines = BodyTextLines(r);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(first, 0) == 0) return {lines.begin() + i, lines.end()};
  return {};
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

// One drawn text with the state it was drawn in.
struct DrawnText {
  op::TextOut text;
  Color color;
  Font font;
};

inline std::vector<DrawnText> DrawnTexts(const DisplayList& list) {
  std::vector<DrawnText> out;
  Color color = kBlack;
  Font font;
  for (const DrawOp& o : list.ops) {
    if (const auto* c = std::get_if<op::SetTextColor>(&o)) color = c->color;
    if (const auto* f = std::get_if<op::SelectFont>(&o)) font = f->font;
    if (const auto* t = std::get_if<op::TextOut>(&o)) out.push_back({*t, color, font});
  }
  return out;
}

// The texts of every report line holding a text that contains `part`.
inline std::vector<std::vector<DrawnText>> LinesWith(const DisplayList& list,
                                                     const std::string& part) {
  const std::vector<DrawnText> texts = DrawnTexts(list);
  std::vector<std::vector<DrawnText>> lines;
  for (const DrawnText& t : texts) {
    if (t.text.text.find(part) == std::string::npos) continue;
    std::vector<DrawnText> line;
    for (const DrawnText& u : texts)
      if (u.text.lineY == t.text.lineY) line.push_back(u);
    lines.push_back(line);
  }
  return lines;
}

// The first of those lines, or none.
inline std::vector<DrawnText> LineWith(const DisplayList& list, const std::string& part) {
  std::vector<std::vector<DrawnText>> lines = LinesWith(list, part);
  return lines.empty() ? std::vector<DrawnText>{} : lines.front();
}

inline bool AllInColor(const std::vector<DrawnText>& line, Color color) {
  for (const DrawnText& t : line)
    if (!(t.color == color)) return false;
  return !line.empty();
}

inline bool AllBold(const std::vector<DrawnText>& line) {
  for (const DrawnText& t : line)
    if (t.font.weight != 700) return false;
  return !line.empty();
}

}  // namespace blocktest
