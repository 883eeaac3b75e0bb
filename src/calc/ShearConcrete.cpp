#include "calc/ShearConcrete.h"

#include <cmath>

#include "calc/ShearWidth.h"

namespace {

constexpr double kPi = 3.14159265;

// (6.2.b): the resistance of a minimum shear stress plus the axial-force term, kN.
double ResistanceOfSection(const CalcWorkspace& ws, double shearStress) {
  return (ws.k1_shear * ws.sigma_cp + shearStress) * ws.b_shear * ws.d / 1000;
}

}  // namespace

void ComputeShearConcrete(CalcWorkspace& ws) {
  // Every anchored row counts, filled or not: an empty one adds nothing.
  ws.A_s1 = 0;
  for (int i = 1; i < kLayerRows; ++i) ws.A_s1 += kPi * ws.phiA[i] * ws.phiA[i] * ws.barsA[i] / 4;

  ws.b_shear = ShearWidth(ws);
  ws.C_Rdc = 0.18 / ws.gamma_c;
  ws.k_shear = 1 + std::sqrt(200 / ws.d);
  if (ws.k_shear >= 2) ws.k_shear = 2;
  ws.k1_shear = 0.15;
  ws.rho_1 = ws.A_s1 / (ws.b_shear * ws.d);
  if (ws.rho_1 >= 0.02) ws.rho_1 = 0.02;

  ws.V_Rdc_calc = (ws.C_Rdc * ws.k_shear * std::pow(100 * ws.rho_1 * ws.f_ck, 0.33333333333333) +
                   ws.k1_shear * ws.sigma_cp) *
                  ws.b_shear * ws.d / 1000;
  ws.v_min = 0.035 * std::pow(ws.k_shear, 1.5) * std::sqrt(ws.f_ck);
  ws.V_Rdc_min = ResistanceOfSection(ws, ws.v_min);
  ws.V_Rdc = ws.V_Rdc_calc > ws.V_Rdc_min ? ws.V_Rdc_calc : ws.V_Rdc_min;

  ws.v_min_slab = (0.34 / ws.gamma_c) * std::sqrt(ws.f_ck);
  ws.V_Rdc_min_slab = ResistanceOfSection(ws, ws.v_min_slab);
  ws.V_Rdc_slab = ws.V_Rdc_calc > ws.V_Rdc_min_slab ? ws.V_Rdc_calc : ws.V_Rdc_min_slab;
}
