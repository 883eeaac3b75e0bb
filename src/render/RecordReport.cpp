#include "render/RecordReport.h"

RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings, QtFonts& fonts) {
  ReportPass setup;
  setup.letterhead = settings.letterhead;
  if (settings.footerTime) {
    setup.footerTime = settings.footerTime;
    setup.footerTimeUtc = settings.footerTimeUtc;
  }
  setup.pageSeparators = settings.pageSeparators;
  return RecordReport(doc, setup, static_cast<TextMeasurer&>(fonts));
}
