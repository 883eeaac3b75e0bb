// One report pass: draws the whole report, all pages, of a project and its
// results onto a canvas. It decides which blocks print; the printers format
// their unit's results. The screen, the printer and every export run this
// same pass.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/Calculate.h"
#include "report/ReportCanvas.h"
#include "report/ReportWriter.h"

class ReportPass {
 public:
  // Settings of the pass.
  LetterheadText letterhead;
  std::optional<std::time_t> footerTime;       // unset: the clock at the pass
  bool footerTimeUtc = false;                  // show footerTime as UTC, not local time
  std::function<void(ReportCanvas&)> overlay;  // drawn last (the zoom rectangle)
  // The dashed grey edges between pages belong to the screen, where the pages
  // run on as one long sheet; paper has its own edges.
  bool pageSeparators = true;

  int pageCount = 1;  // after the pass: printing reads it

  // Draws the report of `doc` with its results; with no project it draws nothing.
  void OnDraw(ReportCanvas& canvas, const CVELMORDoc* doc, const Results& results);
  // The same, calculating the results first.
  void OnDraw(ReportCanvas& canvas, const CVELMORDoc* doc);
};

// Whether the project prints the block of this key ("bending", "cracks", …).
bool BlockPrinted(const CVELMORDoc& doc, std::string_view block);
// The keys of the blocks the project prints, in report order.
std::vector<std::string_view> PrintedBlocks(const CVELMORDoc& doc);

// The number of pages of the report, laid out without drawing anything.
int ReportPageCount(const CVELMORDoc& doc, const Results& results);
