// The width that carries shear: the web, or the flange when there is no web.
#pragma once

#include "calc/CalcWorkspace.h"

inline double ShearWidth(const CalcWorkspace& ws) {
  return (ws.b_w == 0 || ws.h_w == 0) ? ws.b_f : ws.b_w;
}
