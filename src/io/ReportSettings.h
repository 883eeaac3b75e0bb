// The settings of the installation that a report pass takes: the letterhead
// from the user settings, the footer's date and whether page edges show.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "report/ReportPass.h"

struct ReportSettings {
  LetterheadText letterhead;
  // The footer's date; unset: the clock at the pass, in local time.
  std::optional<std::time_t> footerTime;
  // A given footerTime is shown in UTC (SOURCE_DATE_EPOCH) unless this is false.
  bool footerTimeUtc = true;
  // The screen's dashed page edges; printed pages leave them out.
  bool pageSeparators = true;
};

// The letterhead's firm lines from the desktop program's settings (section
// [Letterhead], FirmLine1 and FirmLine2), and the footer date from
// SOURCE_DATE_EPOCH when it is set (shown in UTC, for reproducible files).
// Returns false with a one-line reason when SOURCE_DATE_EPOCH is not a number
// of seconds.
bool ReadReportSettings(ReportSettings& settings, std::string* error);
