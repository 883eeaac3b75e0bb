// Bending resistance of the section by the rectangular stress block, with
// every bar layer at its own strain and the axial force in the equilibrium.
#pragma once

#include <vector>

#include "calc/BendingSection.h"
#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"
#include "calc/StrainCompatibility.h"

// The plastic state of a section at its bending resistance.
struct BendingState {
  double f_cd = 0;
  double F_f = 0;                             // N, the flange's compressive capacity
  double y_0 = 0, x_0 = 0;                    // block and neutral axis without compression steel
  double y = 0, x = 0;                        // final block depth and neutral-axis depth
  double eps_s = 0, sigma_s = 0, F_s = 0;     // tension steel, kN
  double eps_s2 = 0, sigma_s2 = 0, F_s2 = 0;  // compression steel, compression positive
  double z_c = 0;                             // depth of the concrete resultant
  double M_Rd = 0;                            // kNm, about the gross centroid
  double A_s2 = 0;  // bars of the compressed face in compression: 0 when none are
  bool compressionSteelCounts = false;

  // eps_s … F_s2 above lump each table at its centroid (d, d2), as printed
  // while every layer of a table carries one stress. Layer by layer:
  StrainState strain;       // the concrete and every layer of the section
  bool layered = false;     // the layers of a table differ, or a layer lies on the other side of x
  double F_t = 0, d_t = 0;  // resultant of the bars in tension, kN (positive), depth
  double F_sc = 0, d_sc = 0;  // resultant of the bars in compression, kN, depth

  double N_Ed = 0;          // kN, compression positive
  bool equilibrium = true;  // the section carries N_Ed at all; M_Rd = 0 when not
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
  CheckRecord resistance;     // M_Rd(N_Ed) against |M_Ed|

  // The axial force N_cp as N_Ed (6.1): what the section carries in pure
  // tension and in uniform compression, and its check when N_Ed ≠ 0.
  double centroid = 0;     // depth of the gross centroid below the compressed face
  double N_Rd_t = 0;       // kN, negative: every bar yielding in tension
  double N_Rd_c = 0;       // kN, the squash load at ε_c2
  bool axial = false;      // N_Ed ≠ 0
  CheckRecord axialForce;  // |N_Ed| against the capacity on its side
  // Under a large N_Ed the interaction curve can lie wholly on one side of
  // M = 0: then M_Ed must also reach the curve's bound from the other side,
  // the least moment of its own sign the section needs (kNm, this side's
  // sign). Checked only where that bound is above zero.
  double M_Rd_min = 0;
  bool leastMoment = false;
  CheckRecord minimumMoment;  // M_Rd,min against |M_Ed|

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

// The plastic state of `s` with the materials of `ws` under the axial force
// N_Ed (kN, compression positive).
BendingState SolveBending(const CalcWorkspace& ws, const BendingSection& s, double N_Ed = 0);

// The values and the verdict of the bending block; needs the set-up.
BendingResult ComputeBending(const CalcWorkspace& ws);
