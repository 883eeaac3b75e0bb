// Shear resistance of the concrete without shear reinforcement
// (EN 1992-1-1, 6.2.2).
#pragma once

#include "calc/CalcWorkspace.h"

// The axial stress that enters V_Rd,c (MPa). The stress of the section,
// `sigma_cp` of the working values, is what N_cp gives; V_Rd,c takes it at
// most up to 0.2·f_cd.
struct ShearConcreteAxial {
  double f_cd = 0;          // α_cc·f_ck/γ_c
  double sigma_cp_max = 0;  // 0.2·f_cd
  double sigma_cp = 0;      // N_cp/A_c, bounded by sigma_cp_max
  bool bounded = false;     // N_cp/A_c lies above the bound

  // The tension steel of M_Ed's sign: the top bars for a hogging moment,
  // otherwise the bars anchored at the support; its depth and area (A_s1).
  bool hogging = false;
  double d = 0;  // mm
};

// Fills A_s1 … V_Rdc_slab of `ws`, the beam values and the slab variant, and
// returns the axial stress and the tension steel they were computed with.
ShearConcreteAxial ComputeShearConcrete(CalcWorkspace& ws);
