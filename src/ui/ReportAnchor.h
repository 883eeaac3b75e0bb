// Where the window stands in a report, by the block rather than the pixel:
// after a pass that adds or removes lines above it, the block that was at
// the top of the window is put there again.
#pragma once

#include <optional>
#include <string>

#include "report/DisplayList.h"

struct ReportAnchor {
  std::string block;  // the block's name, as its mark has it
  double offset = 0;  // report units from the block's heading to the window's top
};

// The block whose heading is the last at or above `topY` (report units).
// None above the first block: there the window keeps its pixel.
std::optional<ReportAnchor> AnchorAt(const DisplayList& report, double topY);
// The window's top in `report` for `anchor`; none when the block is gone.
std::optional<double> TopFor(const DisplayList& report, const ReportAnchor& anchor);
