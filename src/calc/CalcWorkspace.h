// The working values every calculation unit reads, named after the Eurocode
// symbols: the project's inputs, the section and its steel, the bending
// set-up and the crack pre-values. Each unit's own results are in its result
// struct (calc/Calculate.h). Units: lengths mm, areas mm², stresses and moduli
// MPa, forces kN, moments kNm, unless a member says otherwise.
#pragma once

#include <array>

#include "model/VelmorDoc.h"

using LayerValues = std::array<double, kLayerRows>;
using ShearPoints = std::array<double, kShearPoints>;

struct CalcWorkspace {
  // Copies of the project.
  double f_ck = 0, E_cm = 0, gamma_c = 0, alpha_cc = 0;
  double c_bot = 0, c_side = 0, c_top = 0;
  double unitWeight = 0;  // kN/m³
  double f_yk = 0, E_s = 0, gamma_s = 0, f_ywk = 0;
  double phi_w = 0, n_legs = 0;
  double h_w = 0, b_w = 0, b_f = 0, h_f = 0;
  double b_fa = 0, h_fa = 0;  // the bottom flange, within the web's height h_w
  double N_cp = 0;            // kN
  double M_Ed = 0, V_Ed = 0, M_Eqp = 0;
  double M_Ek = 0;  // kNm, characteristic combination; 0 when not given
  double N_Et = 0;  // kN, quasi-permanent axial force, compression positive
  double k_1 = 0, k_2 = 0, k_3 = 0, k_4 = 0, k_t = 0;
  double w_max = 0;                // mm, crack-width limit
  ShearPoints shearX{}, shearV{};  // m, kN
  double L_span = 0;               // m
  double q_k = 0;                  // kN/m
  double t_strike = 0;             // days
  double RH = 0;                   // %, relative humidity

  // Bar layers; entry 0 of phiT and phiC stands for the stirrup.
  LayerValues phiT{}, barsT{}, gapT{};
  LayerValues phiC{}, barsC{}, gapC{};
  LayerValues phiA{}, barsA{}, gapA{};
  int layersT = 0, layersC = 0;

  // Section and steel values.
  double f_ctm = 0;
  double h = 0;
  double b = 0;  // width of the compressed top
  double A_c = 0;
  double sigma_cp = 0;  // MPa
  double eps_cu = 0;    // ultimate strain of the stress block
  double lambda = 0;    // depth of the stress block as a fraction of x
  double eta = 0;       // its stress as a fraction of f_cd
  double xi_lim = 0;
  double A_s = 0, d = 0;
  double A_s2 = 0, d2 = 0;
  double A_s2_bars = 0;  // the compression bars as drawn; the set-up may set A_s2 to 0
  double As2_over_As = 0, d_over_h = 0, d2_over_h = 0;
  double rho = 0;

  // Bending set-up.
  double f_cd = 0;
  double F_f = 0;  // N
  double y_0 = 0, x_0 = 0;
  double y = 0, x = 0;
  double eps_s = 0, sigma_s = 0, F_s = 0;
  double eps_s2 = 0, sigma_s2 = 0, F_s2 = 0;
  double z_c = 0;
  double M_Rd = 0;                      // kNm
  bool compressionSteelCounts = false;  // A_s2 kept, the bars lie above x_0

  // Crack values of the working-value stage.
  double alpha_e = 0;
  double phi_eq = 0;
  double x_cr = 0;
  double xcr_over_h = 0;
  double hceff_over_h = 0;
  double sigma_s_cr = 0;
  double s_rmax = 0;
  double s_rmax_b = 0;
  double s_bars = 0;
};
