// The --select option: which report blocks print in this run.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/VelmorDoc.h"

// One flag per block, in report order: concrete, steel, bending, cracks,
// shear, deflection, stirrups, required.
using ReportSelection = std::array<bool, 8>;

// "all", "none" or a comma list of block names. Returns nothing for any other
// text (an unknown or empty name), with the reason in `error`.
std::optional<ReportSelection> ParseReportSelection(const QString& text, QString* error);

// Sets the project's selection flags; m_showAll is 1 when every block is on,
// as the selection dialog keeps it.
void ApplyReportSelection(const ReportSelection& selection, CVELMORDoc& doc);
