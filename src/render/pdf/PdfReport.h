// The report as a PDF, written from the display list by the program itself:
// one text object per drawn text, placed by the widths the layout measured,
// the faces embedded as subsets of the glyphs drawn, and an outline entry
// for each report block. The pages look as PaintReportPage draws them on
// Qt's PDF engine, which stays selectable.
#pragma once

#include <QString>
#include <ctime>
#include <optional>
#include <string>

#include "render/QtReportCanvas.h"
#include "report/DisplayList.h"

// Which writer makes a PDF export.
enum class PdfEngine {
  Velmor,  // the program's own, on the display list
  Qt,      // Qt's PDF engine, through a painter
};
// "velmor" or "qt".
std::optional<PdfEngine> PdfEngineNamed(const QString& name);

struct PdfDocumentInfo {
  QString title;
  QString creator;  // the program and its version
  // Unset: the clock's time, in the local zone. Set, the file is the same
  // bytes for the same report in every run.
  std::optional<std::time_t> creationTime;
};

// The whole report: one A4 portrait page per report page. `fonts` must be
// the cache the list's texts were measured with.
std::string WriteReportPdf(const DisplayList& list, const PdfDocumentInfo& info,
                           QtFonts& fonts = SharedQtFonts());
