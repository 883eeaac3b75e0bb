// The --select option: which report blocks print in this run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/VelmorDoc.h"

// One flag per block, in report order: concrete, steel, bending, cracks,
// shear, deflection, stirrups, required; and whether it came as "all" or
// "none", which set the "select all" flag as that box of the selection dialog
// does. A list of names leaves that flag as the project has it.
struct ReportSelection {
  std::array<bool, 8> blocks{};
  std::optional<bool> selectAll;
};

// "all", "none" or a comma list of block names. Returns nothing for any other
// text (an unknown or empty name), with the reason in `error`. Blanks
// around a name, Unicode's too, do not count.
std::optional<ReportSelection> ParseReportSelection(std::string_view text, std::string* error);

void ApplyReportSelection(const ReportSelection& selection, CVELMORDoc& doc);
