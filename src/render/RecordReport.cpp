/*
 * Hands the core's report pass a QtFonts cache to use as its text measurer.
 */
#include "render/RecordReport.h"

#include "export/CoreExport.h"

RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings, QtFonts& fonts) {
  // The cast binds the call to the overload taking a TextMeasurer; passed as a QtFonts, the call
  // would resolve to this same function again.
  return RecordReport(doc, settings, static_cast<TextMeasurer&>(fonts));
}
