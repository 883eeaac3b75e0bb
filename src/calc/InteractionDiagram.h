// The M–N interaction diagram of the section: every state of the strain
// plane from pure tension to uniform compression (6.1), sagging and, when the
// section has top bars, hogging, each point from the same equilibrium that
// gives M_Rd(N_Ed).
#pragma once

#include <vector>

#include "calc/CalcWorkspace.h"

struct InteractionPoint {
  double M = 0;  // kNm about the gross centroid, sagging positive
  double N = 0;  // kN, compression positive
};

struct InteractionDiagram {
  // From pure tension to uniform compression with the top compressed …
  std::vector<InteractionPoint> sagging;
  // … and back with the bottom compressed; none without top bars.
  std::vector<InteractionPoint> hogging;
  double N_Rd_t = 0;        // kN, every bar yielding in tension
  double N_Rd_c = 0;        // kN, the squash load
  double M_Rd_sagging = 0;  // kNm at N = 0
  double M_Rd_hogging = 0;  // kNm at N = 0, negative; 0 without top bars
  InteractionPoint design;  // (M_Ed, N_Ed)
};

// Points on each side: the states at t = k/64 (Strain compatibility's
// parameter), with the states at N = 0 and at N_Ed put in their place.
InteractionDiagram ComputeInteractionDiagram(const CalcWorkspace& ws);
