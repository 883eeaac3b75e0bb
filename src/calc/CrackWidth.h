// Crack width of the tensioned face under the quasi-permanent moment and
// axial force (EN 1992-1-1, 7.3.4), the steel stress limit of 7.2(5) under
// the characteristic moment, the minimum crack steel of 7.3.2(2) and the
// crack-width limit w_max. A hogging moment is worked on the section seen
// upside down, with the top bars as the tension steel.
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"
#include "calc/MinimumCrackSteel.h"
#include "calc/ServiceSection.h"
#include "calc/TransformedSection.h"

// Working-value stage, every pass: the crack values the report and the
// export read from the working values.
void DeriveCrackedSection(CalcWorkspace& ws);

// (7.9): (ε_sm − ε_cm)·E_s/σ_s = max(1 − σ_s,cr/σ_s; 0.6).
double StrainFactor(double sigma_s, double sigma_s_cr);

struct CrackBlockValues {
  bool hogging = false;  // M_Et < 0: the top face is in tension
  ServiceSection section;
  double alpha_e = 0;  // E_s/E_cm
  double c = 0;        // cover of the tension bars, mm

  // Uncracked, the bars at (α_e − 1)·A_s; heights from the tensioned face.
  double M_cr = 0;   // cracking moment, kNm
  double A_red = 0;  // mm²
  double y_b = 0;    // centroid above the tensioned face, mm
  double I_I = 0;    // mm⁴

  // Cracked under M_Et and N_Et together (7.3.4(2)).
  SectionUnderLoad quasiPermanent;
  double x_n = 0;         // neutral axis from the compressed face, mm
  double I_xn = 0;        // about it, mm⁴
  double sigma_s_qp = 0;  // at the centroid d of the tension bars, MPa

  // 7.3.2(3), Figure 7.1: A_c,eff = the concrete within h_c,ef of the tensioned face.
  double h_cef_bars = 0;  // 2.5·(h − d)
  double h_cef_axis = 0;  // (h − x)/3; wholly in tension not a bound (not a number)
  double h_cef_half = 0;  // h/2
  double h_cef = 0;       // the least of them
  double A_c_eff = 0;     // mm²
  double rho_p_eff = 0;   // (7.10) A_s/A_c,eff
  double sigma_s_cr = 0;  // k_t·f_ct,eff/ρ_p,eff·(1 + α_e·ρ_p,eff), MPa
  double k_2 = 0;         // entered; (7.13) (ε_1 + ε_2)/(2ε_1) wholly in tension
  double s_rmax = 0;      // (7.11), mm
  double s_rmax_b = 0;    // (7.14) 1.3·(h − x), x not above the section, mm

  double sigma_s_lim = 0;   // 0.8·f_yk
  double strainFactor = 0;  // max(1 − σ_s,cr/σ_s; 0.6)
  double w_k = 0;           // crack width with s_rmax, mm; 0 without tension
  double w_k_b = 0;         // crack width with s_rmax_b, mm; 0 without tension
  double spacingLimit = 0;  // 5·(c + Ø_eq/2), mm
  // The two spacing tests, made separately: with non-numbers neither holds.
  bool barsFarApart = false;  // a_s > 5(c + Ø/2): s_rmax_b applies
  bool barsClose = false;     // 5(c + Ø/2) >= a_s: s_rmax applies

  // 7.2(5) under the characteristic moment, or M_Et when that is not given.
  bool characteristicGiven = false;
  double M_k = 0;         // kNm, the moment the stress is worked under
  bool hoggingK = false;  // it tensions the top face
  SectionUnderLoad characteristic;
  double sigma_s_k = 0;  // the largest tensile stress of any bar, MPa
  double d_k = 0;        // depth of that bar from the face M_k compresses, mm

  MinimumCrackSteel minimumSteel;
  CheckRecord stressCheck;  // σ_s ≤ 0.8·f_yk
  CheckRecord widthCheck;   // w_k of the spacing that applies ≤ w_max
};

// The crack block's values and checks from the working values.
CrackBlockValues ComputeCrackBlock(const CalcWorkspace& ws);
