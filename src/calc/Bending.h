// Bending resistance of the section by the rectangular stress block.
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

// The section a bending calculation works on, depths measured from the
// compressed face. The compression zone is a flange b_f × h_f at that face
// over a web b_w (no flange: b_f = h_f = 0); b is the width at the face.
struct BendingSection {
  double b = 0, b_w = 0, b_f = 0, h_f = 0;
  double A_s = 0, d = 0;    // tension steel
  double A_s2 = 0, d2 = 0;  // bars on the compressed side, as drawn
};

// The plastic state of a section at its bending resistance.
struct BendingState {
  double f_cd = 0;
  double F_f = 0;                             // N, the flange's compressive capacity
  double y_0 = 0, x_0 = 0;                    // block and neutral axis without compression steel
  double y = 0, x = 0;                        // final block depth and neutral-axis depth
  double eps_s = 0, sigma_s = 0, F_s = 0;     // tension steel, kN
  double eps_s2 = 0, sigma_s2 = 0, F_s2 = 0;  // compression steel, compression positive
  double z_c = 0;                             // depth of the concrete resultant
  double M_Rd = 0;                            // kNm
  double A_s2 = 0;  // compression steel taken into account: 0 when it is not
  bool compressionSteelCounts = false;
};

// What the bending block prints.
struct BendingResult {
  // M_Ed < 0 puts the top in tension: the section is worked upside down.
  bool hogging = false;
  BendingSection section;
  BendingState state;
  double f_yd = 0;
  // The stress block: depth λ·x, stress η·f_cd, ultimate strain ε_cu.
  double lambda = 0, eta = 0, eps_cu = 0;
  bool highStrength = false;  // f_ck above 50 MPa: λ, η and ε_cu3 of 3.1.7(3)
  double M_Ed = 0;            // kNm, as entered, with its sign
  CheckRecord resistance;     // M_Rd against |M_Ed|

  // Amounts of longitudinal steel (9.2.1.1): the tension steel against its
  // minimum and the maximum, the compression bars against the maximum.
  double f_ctm = 0, f_yk = 0;
  double b_t = 0;  // mean width of the tension zone
  double A_c = 0;
  double A_s_min = 0, A_s_max = 0;  // mm²
  bool compressionBars = false;     // bars on the compressed side, counted or not
  CheckRecord minimum;              // A_s,min against A_s
  CheckRecord maximum;              // A_s against A_s,max
  CheckRecord maximumCompression;   // A'_s against A_s,max
};

// The section as entered, bottom in tension (A_s2: the compression bars as
// drawn, whatever the set-up decides about them).
BendingSection SaggingSection(const CalcWorkspace& ws);
// The same section turned upside down for a hogging moment: the compression
// bars as the tension steel, the tension bars as the compression steel,
// depths from the bottom face, and the web's bottom as the compression zone
// (a top flange is in tension and carries nothing).
BendingSection MirroredSection(const CalcWorkspace& ws);
// The plastic state of `s` with the materials of `ws`.
BendingState SolveBending(const CalcWorkspace& ws, const BendingSection& s);

// The values and the verdict of the bending block; needs the set-up.
BendingResult ComputeBending(const CalcWorkspace& ws);
