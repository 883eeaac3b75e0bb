/*
 * Groups each non-empty TextOut by page and by its lineY, then writes the pages in order, each
 * line's texts sorted by x. Every page up to the list's page count, or up to the last page holding
 * text, ends with a form-feed line, even a page without text.
 */
#include "report/TextExport.h"

#include <algorithm>
#include <map>
#include <vector>

#include "report/PageSize.h"

namespace {

struct PlacedText {
  int x, y, width;
  std::string text;
};

using Line = std::vector<PlacedText>;

// Rounds toward minus infinity: FloorDiv(-1, 100) is -((1 + 99) / 100) = -1, where -1 / 100 would
// give 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::string ExportText(const DisplayList& list) {
  // page -> line y -> texts in drawing order
  std::map<int, std::map<int, Line>> pages;
  for (const DrawOp& operation : list.ops) {
    const auto* t = std::get_if<op::TextOut>(&operation);
    if (t == nullptr || t->text.empty()) continue;
    Line& line = pages[FloorDiv(t->lineY, kReportPageHeight)][t->lineY];
    // A text drawn over an earlier one at the same place replaces it, as on paper.
    auto same = std::find_if(line.begin(), line.end(),
                             [&](const PlacedText& p) { return p.x == t->x && p.y == t->y; });
    if (same != line.end()) line.erase(same);
    line.push_back({t->x, t->y, t->width, t->text});
  }

  std::string out;
  const int lastPage = std::max(list.pageCount, pages.empty() ? 0 : pages.rbegin()->first + 1);
  for (int page = 0; page < lastPage; ++page) {
    auto found = pages.find(page);
    if (found != pages.end()) {
      for (auto& [y, line] : found->second) {
        std::stable_sort(line.begin(), line.end(),
                         [](const PlacedText& a, const PlacedText& b) { return a.x < b.x; });
        for (size_t i = 0; i < line.size(); ++i) {
          // A text at x 140 after one at x 100 with width 40 joins directly; any gap or overlap
          // gets a tab.
          if (i > 0 && line[i].x != line[i - 1].x + line[i - 1].width) out += '\t';
          out += line[i].text;
        }
        out += '\n';
      }
    }
    out += "\f\n";
  }
  return out;
}
