// One report pass recorded with the real font metrics, ready to be painted
// or exported.
#pragma once

#include "io/ReportSettings.h"
#include "render/QtReportCanvas.h"
#include "report/DisplayList.h"
#include "report/ReportPass.h"

struct RecordedReport {
  ReportPass pass;   // with the working values, results and check records
  DisplayList list;  // with its pageCount
};

// `fonts` measures the texts; the process-wide cache unless a caller needs a
// cache of its own.
RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings,
                            QtFonts& fonts = SharedQtFonts());
