// The page cursor of the report: where the next line goes, the page breaks
// with the frame, letterhead and footer of every new page, and the canvas the
// lines are written on. Printers write through it; the pass decides what they
// print.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "report/ReportCanvas.h"

// The two firm lines in the letterhead's box, a setting of the installation.
struct LetterheadText {
  std::string firmLine1 = "INSENER";
  std::string firmLine2 = "VELMOR";
};

// What every page carries besides the report's body.
struct PageFurniture {
  LetterheadText letterhead;
  // The project's job texts.
  std::string jobTitle, client, calculatedBy, programOwner;
  std::optional<std::time_t> footerTime;  // unset: the clock at the pass
  bool footerTimeUtc = false;             // show footerTime as UTC, not local time
  // The dashed grey edges between pages belong to the screen, where the pages
  // run on as one long sheet; paper has its own edges.
  bool pageSeparators = true;
};

class ReportWriter {
 public:
  ReportWriter(ReportCanvas& canvas, PageFurniture furniture);

  // Layout values (report units).
  int pageIndex = 0;
  int pageCount = 1;
  int pageLineY = 0;
  int lineY = 0;
  int lineStep = 23;
  int textHeight = 19;
  int leftMargin = 50;
  int runX = 50;

  ReportCanvas& Canvas() { return canvas_; }

  // Page 0: its frame, footer and letterhead, and the separators above and
  // below it.
  void StartFirstPage();

  // Advances the current line by `step`, starting a new page when `need`
  // more units would not fit on this one. Returns the new lineY.
  int NextLine(int step, int need);
  // An ordinary line advance: sets and returns lineY.
  int NextLine();

  void DrawLetterhead(int page);
  void DrawPageFooter(int page);

 private:
  void DrawPageFrame(int page);
  void DrawSeparator(int y);
  std::string FooterDate() const;

  ReportCanvas& canvas_;
  PageFurniture furniture_;
};
