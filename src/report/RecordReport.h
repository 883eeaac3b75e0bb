// One report pass recorded with the real text widths, ready to be drawn or
// exported by any backend.
#pragma once

#include "report/DisplayList.h"
#include "report/ReportPass.h"
#include "report/TextMeasurer.h"

struct RecordedReport {
  Results results;   // every unit's results and every check record
  ReportPass pass;   // with its settings and page count
  DisplayList list;  // with its pageCount
};

// `setup` carries the pass's settings (letterhead, footer time, page
// separators); `measurer` gives the texts' widths.
RecordedReport RecordReport(const CVELMORDoc& doc, const ReportPass& setup, TextMeasurer& measurer);

// The results and the page count alone, for the JSON export: the report is
// laid out but nothing is drawn or measured, and the list holds no operation.
RecordedReport UndrawnReport(const CVELMORDoc& doc);
