// Crack width of the tension face under the quasi-permanent moment
// (EN 1992-1-1, 7.3.4), with the steel stress limit of 7.2(5) and the
// crack-width limit w_max.
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

// Working-value stage: the cracked-section values, then the crack pre-values
// once A_c and rho are known.
void DeriveCrackedSection(CalcWorkspace& ws);
void DeriveCrackPreValues(CalcWorkspace& ws);

// 7.3.4(3): the cover of the tension bars, from the bottom face to the
// surface of the first layer's bars.
double TensionBarCover(const CalcWorkspace& ws);

// (7.9): (ε_sm − ε_cm)·E_s/σ_s = max(1 − σ_s,cr/σ_s; 0.6).
double StrainFactor(double sigma_s, double sigma_s_cr);

// The values of the crack block beyond the working-value stage.
struct CrackBlockValues {
  double c = 0;             // cover of the tension bars, mm
  double M_cr = 0;          // cracking moment, kNm
  double A_red = 0;         // transformed uncracked area, mm²
  double y_b = 0;           // its centroid above the bottom face, mm
  double I_I = 0;           // its second moment of area, mm⁴
  double x_n = 0;           // cracked neutral axis, whole mm
  double I_xn = 0;          // cracked second moment of area, mm⁴
  double sigma_s_qp = 0;    // steel stress under M_Eqp, MPa
  double sigma_s_lim = 0;   // 0.8·f_yk, MPa
  double strainFactor = 0;  // max(1 − σ_s,cr/σ_s; 0.6)
  double w_k = 0;           // crack width with s_rmax, mm
  double w_k_b = 0;         // crack width with s_rmax_b, mm
  double spacingLimit = 0;  // 5·(c + Ø_eq/2), mm
  // The two spacing tests, made separately: with non-numbers neither holds.
  bool barsFarApart = false;  // a_s > 5(c + Ø/2): s_rmax_b applies
  bool barsClose = false;     // 5(c + Ø/2) >= a_s: s_rmax applies
  CheckRecord stressCheck;    // σ_s ≤ 0.8·f_yk
  CheckRecord widthCheck;     // w_k of the spacing that applies ≤ w_max
};

// The block's own values and checks.
CrackBlockValues ComputeCrackBlock(const CalcWorkspace& ws);
