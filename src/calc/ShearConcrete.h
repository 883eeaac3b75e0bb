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
};

// V_Rd,c of the beam and of the slab variant (kN, MPa, mm²), and the axial
// stress they were computed with.
struct ShearConcreteResult {
  ShearConcreteAxial axial;
  double A_s1 = 0;     // tension steel anchored at the support, mm²
  double b_shear = 0;  // width that carries shear, mm
  double C_Rdc = 0;
  double k_shear = 0;                         // size factor
  double k1_shear = 0;                        // factor of sigma_cp
  double rho_1 = 0;                           // ratio of the anchored steel
  double V_Rdc_calc = 0;                      // kN
  double v_min = 0;                           // MPa, beam
  double V_Rdc_min = 0;                       // kN
  double V_Rdc = 0;                           // kN
  double v_min_slab = 0;                      // MPa, slab with transverse load distribution
  double V_Rdc_min_slab = 0, V_Rdc_slab = 0;  // kN
};

ShearConcreteResult ComputeShearConcrete(const CalcWorkspace& ws);
