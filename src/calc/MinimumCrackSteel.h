// Minimum reinforcement for crack control (EN 1992-1-1, 7.3.2(2)):
// A_s,min·σ_s = k_c·k·f_ct,eff·A_ct (7.1), with σ_s = f_yk, for the face that
// the quasi-permanent moment tensions.
#pragma once

#include "calc/CheckRecord.h"
#include "calc/ServiceSection.h"

struct MinimumCrackSteel {
  // Wholly in tension the whole section is the tension zone and k_c = 1.
  bool pureTension = false;
  // The tension zone just before the first crack: from the tensioned face to
  // the centroid of the concrete, split into the web and a flange in tension.
  double y_t = 0;          // mm, its depth
  double A_ct_web = 0;     // mm²
  double A_ct_flange = 0;  // mm²
  double sigma_c = 0;      // MPa, N/A_c, compression positive
  double h_star = 0;       // mm, min(h; 1000)
  double k1 = 0;           // 1.5 for compression, 2h*/(3h) for tension
  double k_c_web = 0;      // (7.2); 0.4 in bending alone
  double F_cr = 0;         // N, the flange's tension just before the first crack
  double k_c_flange = 0;   // (7.3) 0.9·F_cr/(A_ct·f_ct,eff) ≥ 0.5
  double k_web = 0;        // from h: 1.0 up to 300 mm, 0.65 from 800 mm
  double k_flange = 0;     // from the flange width, likewise
  double f_ct_eff = 0;     // MPa, f_ctm
  double sigma_s = 0;      // MPa, f_yk
  double A_s_min = 0;      // mm²
  double A_s = 0;          // mm², the bars provided: of the tensioned face, or all of them
  CheckRecord check;       // A_s,min ≤ A_s
};

// N in kN, compression positive.
MinimumCrackSteel ComputeMinimumCrackSteel(const ServiceSection& s, double f_ct_eff, double f_yk,
                                           double N, bool whollyInTension);

// k of (7.1) for a web depth or a flange width (mm), interpolated between
// 300 and 800 mm.
double SelfEquilibratingFactor(double size);
