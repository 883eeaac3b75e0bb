// One report pass: recomputes every working value from the project and draws
// the whole report, all pages, onto a canvas. The screen, the printer and
// every export run this same pass.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"
#include "report/ReportCanvas.h"

// The two firm lines in the letterhead's box, a setting of the installation.
struct LetterheadText {
  std::string firmLine1 = "INSENER";
  std::string firmLine2 = "VELMOR";
};

// Results of the printed blocks, by name, for the JSON export.
struct ReportResult {
  std::string block;
  std::string name;
  double value = 0;
};

class ReportPass {
 public:
  // Layout values, reset at the start of every pass (report units).
  int pageHeight = 1229;
  int pageIndex = 0;
  int pageCount = 1;  // kept after the pass: printing reads it
  int pageLineY = 0;
  int lineY = 0;
  int lineStep = 23;
  int textHeight = 19;
  int leftMargin = 50;
  int runX = 50;
  int frameLeft = 25;

  // Selection flags copied from the project; a block prints when its flag is 1.
  int showConcrete = 0, showSteel = 0, showBending = 0, showCracks = 0;
  int showShearConcrete = 0, showStirrups = 0, showRequiredSteel = 0, showDeflection = 0;

  CalcWorkspace ws;

  // Settings of the pass.
  LetterheadText letterhead;
  std::optional<std::time_t> footerTime;       // unset: the clock at the pass
  bool footerTimeUtc = false;                  // show footerTime as UTC, not local time
  std::function<void(ReportCanvas&)> overlay;  // drawn last (the zoom rectangle)
  // The dashed grey edges between pages belong to the screen, where the pages
  // run on as one long sheet; paper has its own edges.
  bool pageSeparators = true;

  // Filled by the printed blocks.
  std::vector<ReportResult> results;
  std::vector<CheckRecord> checks;  // in the order the report prints them

  // Draws the report of `doc`; with no project it draws nothing.
  void OnDraw(ReportCanvas& canvas, const CVELMORDoc* doc);

  // Advances the current line by `step`, starting a new page when `need`
  // more units would not fit on this one. Returns the new lineY.
  int NextLine(ReportCanvas& canvas, int step, int need);
  // An ordinary line advance: sets and returns lineY.
  int NextLine();

  void DrawLetterhead(ReportCanvas& canvas, int page, int height);
  void DrawPageFooter(ReportCanvas& canvas, int page, int height);

  // The canvas and project of the running pass.
  ReportCanvas& Canvas() { return *canvas_; }
  const CVELMORDoc& Doc() const { return *doc_; }

  // The block whose results are being recorded.
  void BeginBlock(std::string_view name) { block_ = name; }
  void RecordResult(std::string_view name, double value);
  void RecordCheck(const CheckRecord& check);

 private:
  void ResetLayout();
  void DrawPageFrame(ReportCanvas& canvas, int page);
  void DrawSeparator(ReportCanvas& canvas, int y);
  void PrintBlocks();
  std::string FooterDate() const;

  ReportCanvas* canvas_ = nullptr;
  const CVELMORDoc* doc_ = nullptr;
  std::string block_;
};
