// The body lines of a recorded pass in report order, one entry per line
// advance (blank lines included), without the page frame, letterhead and
// footer. Lets a test compare a block's rows, blank lines and indents.
// BodyLines ends with the last block; AllBodyLines goes on through the
// summary of checks that closes the report.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/PassRunner.h"

struct BodyLine {
  int x = 0;  // where the line's first text starts
  std::string text;
  bool operator==(const std::string& other) const { return text == other; }
};

inline std::vector<BodyLine> AllBodyLines(const RecordedPass& r) {
  constexpr int kPage = 1229, kBodyTop = 150, kStep = 23;
  constexpr int kFirstLine = 403;  // page 0's first line, below the sketch
  constexpr int kPage0Lines = 22;  // pageLineY 403 … 886
  constexpr int kPageLines = 39;   // pageLineY 23 … 897

  struct Piece {
    int x, width;
    std::string text;
  };
  std::map<int, std::vector<Piece>> byIndex;
  for (const DrawOp& operation : r.list.ops) {
    const auto* t = std::get_if<op::TextOut>(&operation);
    if (t == nullptr || t->text.empty()) continue;
    const int page = t->lineY / kPage;
    const int pageLineY = t->lineY - page * kPage - kBodyTop;
    if (pageLineY < kStep || pageLineY > 925) continue;  // letterhead, footer
    if (page == 0 && pageLineY < kFirstLine) continue;     // the section sketch
    const int index = page == 0
                          ? (pageLineY - kFirstLine) / kStep
                          : kPage0Lines + (page - 1) * kPageLines + (pageLineY - kStep) / kStep;
    byIndex[index].push_back({t->x, t->width, t->text});
  }

  std::vector<BodyLine> lines;
  for (auto& [index, pieces] : byIndex) {
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.x < b.x; });
    lines.resize(index + 1);
    BodyLine& line = lines[index];
    line.x = pieces.front().x;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0 && pieces[i].x != pieces[i - 1].x + pieces[i - 1].width) line.text += '\t';
      line.text += pieces[i].text;
    }
  }
  return lines;
}

inline std::vector<BodyLine> BodyLines(const RecordedPass& r) {
  std::vector<BodyLine> lines = AllBodyLines(r);
  auto end = std::find_if(lines.begin(), lines.end(), [](const BodyLine& line) {
    return line.text == "KONTROLLIDE KOKKUVÕTE";
  });
  while (end != lines.begin() && std::prev(end)->text.empty()) --end;
  lines.erase(end, lines.end());
  return lines;
}

inline std::vector<std::string> BodyTexts(const RecordedPass& r) {
  std::vector<std::string> texts;
  for (const BodyLine& line : BodyLines(r)) texts.push_back(line.text);
  return texts;
}
