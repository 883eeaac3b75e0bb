// The transverse spacing of the stirrup legs across the web (9.2.2(8)).
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

struct LegSpacing {
  bool singleLeg = false;  // one leg: the web's clear width between the side covers
  double b_w = 0;          // the web that carries shear, mm
  double s_t = 0;          // centre to centre of neighbouring legs, mm
  double d = 0;            // of the tension steel, mm
  double s_t_max = 0;      // (9.8N): 0.75·d, at most 600 mm
  CheckRecord check;       // s_t ≤ s_t,max
};

// s_t = (b_w − 2·c_side − Ø_w)/(n_legs − 1): the outer legs' centres lie
// c_side + Ø_w/2 inside the faces.
LegSpacing ComputeLegSpacing(const CalcWorkspace& ws);
