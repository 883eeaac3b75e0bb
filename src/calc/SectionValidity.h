// Whether the section can exist at all. A section that cannot has no
// resistance to check: every check of the project fails, and the report
// lists the faults in words with their numbers.
#pragma once

#include <string>
#include <vector>

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

struct SectionValidity {
  std::vector<std::string> faults;  // Estonian, one sentence each, no full stop
  bool Possible() const { return faults.empty(); }
};

// Dimensions finite and not negative, some concrete, flanges no narrower
// than the web, a bottom flange that leaves some web (h_f + h_f,a < h),
// every bar layer inside the section and inside the stirrup, and tension
// steel with d > 0 on the side M_Ed puts in tension. Needs the working
// values filled.
SectionValidity CheckSectionValidity(const CalcWorkspace& ws);

// A check of a section that cannot exist: it fails, and neither the demand
// nor the capacity means anything.
void VoidCheck(CheckRecord& check);
