// The report as a PDF, written from the display list by the program itself:
// one text object per drawn text, its glyphs placed as the core's shaper
// places them, the faces embedded as subsets of the glyphs drawn, and an
// outline entry for each report block.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "report/DisplayList.h"
#include "report/fonts/TextShaper.h"

struct PdfDocumentInfo {
  std::string title;    // UTF-8
  std::string creator;  // the program and its version
  // Unset: the clock's time, in the local zone. Set, the file is the same
  // bytes for the same report in every run.
  std::optional<std::time_t> creationTime;
};

// The whole report: one A4 portrait page per report page. `shaper` lays out
// the glyphs of the texts, whose widths the list holds already.
std::string WriteReportPdf(const DisplayList& list, const PdfDocumentInfo& info,
                           TextShaper& shaper);
