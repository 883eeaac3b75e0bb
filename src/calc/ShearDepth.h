// The tension steel that shear works with (6.2.2(1), 6.2.3(1)): the bottom
// bars, or the top bars where a hogging moment puts the top in tension.
#pragma once

#include <limits>

#include "calc/CalcWorkspace.h"

inline bool HoggingShear(const CalcWorkspace& ws) { return ws.M_Ed < 0; }

// Effective depth d of that steel, mm; not a number without top bars under
// a hogging moment, as d is without bottom bars.
inline double ShearDepth(const CalcWorkspace& ws) {
  if (!HoggingShear(ws)) return ws.d;
  return ws.A_s2_bars > 0 ? ws.h - ws.d2 : std::numeric_limits<double>::quiet_NaN();
}
