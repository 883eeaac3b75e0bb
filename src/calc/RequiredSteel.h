// Required flexural reinforcement: the balanced-section design worked
// backwards from M_Ed, compared with the chosen bars.
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

enum class RequiredSteelCase {
  Rectangular,  // no flange: a rectangle of width b_rect
  Flange,       // T-section whose flange carries M_Ed: a rectangle of width b_f
  Web,          // T-section with the neutral axis in the web
};

// The section the block designs, what it needs and how it compares.
struct RequiredSteelResult {
  RequiredSteelCase which = RequiredSteelCase::Rectangular;

  // M_Ed < 0 puts the top in tension: the section is designed upside down,
  // the top bars as the tension steel, for |M_Ed|.
  bool hogging = false;
  double M_Ed_signed = 0;  // kNm, as entered

  // The section and materials worked on (mm, MPa, kNm).
  double M_Ed = 0;  // the moment designed for, |M_Ed|
  double d = 0, d2 = 0;
  double A_s = 0, A_s2 = 0;  // chosen; A_s2 as the bending set-up counts it
  double b_f = 0, h_f = 0, b_w = 0, h_w = 0;
  double f_ck = 0, alpha_cc = 0, gamma_c = 0;
  double f_yk = 0, gamma_s = 0, E_s = 0;
  double xi_lim = 0;
  // The stress block: depth λ·x, stress η·f_cd, ultimate strain ε_cu.
  double lambda = 0, eta = 0, eps_cu = 0;

  // Results, named as in the working values.
  double M_f = 0;     // kNm, what the full flange depth carries
  double b_rect = 0;  // width of a section without a flange
  double K_bal = 0, K = 0;
  double d_piir = 0;  // largest d2/d at which the compression steel yields
  double M_bal = 0;   // kNm, carried by the concrete at the balanced state
  double A_s2_req = 0, A_s_req = 0;
  double z = 0;                    // lever arm when no compression steel is needed
  double sigma_sc = 0;             // stress of compression steel that does not yield
  double s_bal = 0;                // stress-block depth at the balanced state
  bool compressionNeeded = false;  // the concrete alone cannot carry M_Ed
  bool compressionYields = false;  // d2/d ≤ d_piir

  CheckRecord compression;  // chosen A'_s against the required A'_s
  CheckRecord tension;      // chosen A_s against the required A_s
};

// Picks the case and designs the section.
RequiredSteelResult ComputeRequiredSteel(const CalcWorkspace& ws);
