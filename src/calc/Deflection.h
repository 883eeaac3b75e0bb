// Mid-span deflection of a simply supported beam under a uniform load, with
// the effective modulus and the distribution coefficient of EN 1992-1-1, 7.4.3.
#pragma once

#include "calc/CalcWorkspace.h"

class ReportPass;

// One deflection case: the stiffness used and the deflection it gives.
struct DeflectionCase {
  bool uncracked = false;  // the cracking moment exceeds the moment
  bool cracked = false;    // the moment exceeds the cracking moment
  double M = 0;            // kNm
  double p = 0;            // kN/m
  double zeta = 0;         // distribution coefficient (cracked only)
  double I_eff = 0;        // mm⁴
  double w = 0;            // mm
};

// Values of the deflection block (lengths mm, L in m).
struct DeflectionValues {
  double A_c = 0, P_c = 0, S_c = 0, y_c = 0, I_c = 0;
  double h_0 = 0, phi_h = 0, phi_t = 0, phi_creep = 0, E_c_eff = 0;
  double alpha_e = 0, A_red = 0, y_0_red = 0, x_surve = 0, I_red = 0, W_red = 0;
  double M_cr = 0;  // kNm
  double p_k_oma = 0, M_k_oma = 0, M_k_kasu = 0;
  double beta_1 = 1.0, beta_2 = 0.5;
  double x_pragu = 0, I_pragu = 0;
  DeflectionCase selfWeight;  // self weight alone
  DeflectionCase total;       // self weight plus imposed load
};

DeflectionValues ComputeDeflection(const CalcWorkspace& ws);

void PrintDeflectionBlock(ReportPass& pass);
