// One report pass recorded with the installation's report settings.
#pragma once

#include "io/ReportSettings.h"
#include "render/QtReportCanvas.h"
#include "report/RecordReport.h"

// The pass set up from `settings`. `fonts` measures the texts; the
// process-wide cache unless a caller needs a cache of its own.
RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings,
                            QtFonts& fonts = SharedQtFonts());
