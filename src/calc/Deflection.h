// Mid-span deflection of a simply supported beam under a uniform load, with
// the effective modulus, the distribution coefficient and the shrinkage
// curvature of EN 1992-1-1, 7.4.3, and its check against the span/250 limit
// of 7.4.1(4).
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"
#include "calc/Creep.h"
#include "calc/Shrinkage.h"

// One deflection case: the stiffness used and the deflection it gives.
struct DeflectionCase {
  bool uncracked = false;  // the cracking moment exceeds the moment
  bool cracked = false;    // the moment exceeds the cracking moment
  double M = 0;            // kNm
  double p = 0;            // kN/m
  double zeta = 0;         // distribution coefficient (cracked only)
  double I_eff = 0;        // mm⁴, of the long-term section
  double w = 0;            // mm
};

// Values of the deflection block (lengths mm, L in m).
struct DeflectionValues {
  double A_c = 0, P_c = 0, S_c = 0, y_c = 0, I_c = 0;
  double h_0 = 0;  // notional size 2·A_c/P_c
  CreepValues creep;
  double phi_creep = 0, E_c_eff = 0;
  // Uncracked sections count the bars (α − 1)·A: they displace concrete.
  // Short term, α_e = E_s/E_cm: it gives the cracking moment.
  double alpha_e = 0, A_red = 0, y_0_red = 0, x_surve = 0, I_red = 0, W_red = 0;
  double M_cr = 0;  // kNm
  // Long-term sections, α_e,L = E_s/E_c,eff: they give the stiffness.
  double alpha_e_L = 0, A_red_L = 0, y_0_red_L = 0, x_surve_L = 0, I_red_L = 0;
  double x_pragu = 0, I_pragu = 0;  // fully cracked, every bar layer at its own depth
  double p_k_oma = 0, M_k_oma = 0, M_k_kasu = 0;
  double beta_1 = 1.0, beta_2 = 0.5;
  DeflectionCase selfWeight;  // self weight alone
  DeflectionCase total;       // self weight plus imposed load

  // 7.4.3(6) (7.21): 1/r_cs = ε_cs·α_e,L·S/I on both long-term sections, S
  // the first moment of the bars about the centroid (cracked: the neutral
  // axis), interpolated with the whole load's ζ (7.18).
  ShrinkageValues shrinkage;
  double S_I = 0, S_II = 0;                        // mm³
  double curvature_cs_I = 0, curvature_cs_II = 0;  // 1/mm
  double zeta_cs = 0;
  double curvature_cs = 0;  // 1/mm
  double w_cs = 0;          // mm, L²/8·(1/r_cs) over the simply supported span
  double w = 0;             // mm, the whole load's deflection and the shrinkage's

  double w_lim = 0;   // mm, span/250
  CheckRecord limit;  // w against w_lim
};

DeflectionValues ComputeDeflection(const CalcWorkspace& ws);

// 1/I = ζ/I_II + (1 − ζ)/I_I: the curvature interpolated by (7.18).
double InterpolatedStiffness(double zeta, double I_cracked, double I_uncracked);
