/*
 * Builds the PDF outline: one bookmark for each display-list block that draws text inside the page
 * frame. Its title is the text of the block's first line in that frame, and it points at that
 * line's page and height. Entries are gathered first. Object numbers for the root and every item
 * are then reserved before any item is written, so each can name its neighbours. The items form
 * one flat list under the root. Returns the root's number, or 0 when no block qualifies.
 */
#include "report/pdf/PdfOutline.h"

#include <algorithm>
#include <string>
#include <variant>

namespace pdf {

namespace {

int FloorDiv(long long a, long long b) {
  // Rounds toward negative infinity, unlike plain division: FloorDiv(-7, 3) = -((7+2)/3) = -3,
  // where -7/3 is -2.
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

}  // namespace

int WriteOutline(File& file, const DisplayList& list, const std::vector<int>& pageObjects,
                 const Paper& paper) {
  struct Entry {
    std::string title;
    int page;
    int lineY;
  };
  std::vector<Entry> entries;
  for (std::size_t b = 0; b < list.blocks.size(); ++b) {
    // A block's ops run up to the next block's first op; the last block's run to the end of the
    // list.
    const std::size_t end = b + 1 < list.blocks.size() ? list.blocks[b + 1].op : list.ops.size();
    // The block's heading: the texts of the report line its first text is on.
    const op::TextOut* first = nullptr;
    std::vector<const op::TextOut*> heading;
    for (std::size_t i = list.blocks[b].op; i < end && i < list.ops.size(); ++i) {
      const auto* t = std::get_if<op::TextOut>(&list.ops[i]);
      if (t == nullptr || t->text.empty()) continue;
      // A block that starts a page draws that page's footer and letterhead
      // first; its heading is the first line inside the frame.
      const int onPage = t->lineY - FloorDiv(t->lineY, kReportPageHeight) * kReportPageHeight;
      if (onPage < kReportFrameTop || onPage > kReportFrameBottom) continue;
      if (first == nullptr) first = t;
      // Every text on the first text's line joins the heading, wherever it comes in the block.
      if (t->lineY == first->lineY) heading.push_back(t);
    }
    if (first == nullptr) continue;  // a block that drew no text has no place to go to
    // Sorting by x puts the line's texts left to right; the stable sort keeps texts at the same x
    // in drawing order.
    std::stable_sort(heading.begin(), heading.end(),
                     [](const op::TextOut* a, const op::TextOut* b) { return a->x < b->x; });
    std::string joined;
    for (const op::TextOut* t : heading) joined += t->text;
    std::string title;
    // Runs of whitespace collapse to one space and leading space is dropped: " 3.  Load\tcases "
    // becomes "3. Load cases" once the trailing space is trimmed.
    for (const char ch : joined) {
      const bool space = ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
      if (space && (title.empty() || title.back() == ' ')) continue;
      title += space ? ' ' : ch;
    }
    while (!title.empty() && title.back() == ' ') title.pop_back();
    if (title.empty()) title = list.blocks[b].name;
    const int page = std::clamp(FloorDiv(first->lineY, kReportPageHeight), 0,
                                static_cast<int>(pageObjects.size()) - 1);
    entries.push_back({title, page, first->lineY});
  }
  if (entries.empty()) return 0;

  // All numbers are reserved up front so each item can name the next one before that one is
  // written.
  const int root = file.Reserve();
  std::vector<int> items;
  for (std::size_t i = 0; i < entries.size(); ++i) items.push_back(file.Reserve());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string& out = file.Begin(items[i]);
    out += "<</Title ";
    AppendTextString(out, entries[i].title);
    out += " /Parent ";
    AppendInt(out, root);
    out += " 0 R";
    if (i > 0) {
      out += " /Prev ";
      AppendInt(out, items[i - 1]);
      out += " 0 R";
    }
    if (i + 1 < entries.size()) {
      out += " /Next ";
      AppendInt(out, items[i + 1]);
      out += " 0 R";
    }
    out += " /Dest [";
    AppendInt(out, pageObjects[static_cast<std::size_t>(entries[i].page)]);
    out += " 0 R /XYZ null ";
    // The line's height on the PDF page, capped at the paper's height so the view never starts
    // above the page.
    AppendNumber(out, std::min(Paper::kHeight, paper.PageY(entries[i].page, entries[i].lineY)));
    out += " null]>>";
    file.End();
  }
  std::string dictionary = "<</Type /Outlines /First ";
  AppendInt(dictionary, items.front());
  dictionary += " 0 R /Last ";
  AppendInt(dictionary, items.back());
  dictionary += " 0 R /Count ";
  AppendInt(dictionary, static_cast<long long>(items.size()));
  file.Object(root, dictionary + ">>");
  return root;
}

}  // namespace pdf
