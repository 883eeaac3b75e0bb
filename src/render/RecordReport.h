// One report pass recorded with the real font metrics, ready to be painted
// or exported.
#pragma once

#include "io/ReportSettings.h"
#include "render/QtReportCanvas.h"
#include "report/DisplayList.h"
#include "report/ReportPass.h"

struct RecordedReport {
  Results results;   // every unit's results and every check record
  ReportPass pass;   // with its settings and page count
  DisplayList list;  // with its pageCount
};

// `fonts` measures the texts; the process-wide cache unless a caller needs a
// cache of its own.
RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings,
                            QtFonts& fonts = SharedQtFonts());

// The results and the page count alone, for the JSON export: the report is
// laid out but nothing is drawn or measured, and the list holds no operation.
RecordedReport UndrawnReport(const CVELMORDoc& doc);
