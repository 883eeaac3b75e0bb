#include "calc/ShearConcrete.h"

#include <cmath>

#include "calc/ShearDepth.h"
#include "calc/ShearWidth.h"

namespace {

constexpr double kPi = 3.14159265;

// (6.2.b): the resistance of a minimum shear stress plus the axial-force term, kN.
double ResistanceOfSection(const CalcWorkspace& ws, double d, double sigma_cp, double shearStress) {
  return (ws.k1_shear * sigma_cp + shearStress) * ws.b_shear * d / 1000;
}

ShearConcreteAxial AxialStressForShear(const CalcWorkspace& ws) {
  ShearConcreteAxial axial;
  axial.f_cd = ws.alpha_cc * ws.f_ck / ws.gamma_c;  // 3.1.6(1) (3.15)
  // 6.2.2(1): σ_cp = N_Ed/A_c < 0.2·f_cd. Tension stays as it is; a stress
  // that is not a number stays one.
  axial.sigma_cp_max = 0.2 * axial.f_cd;
  axial.bounded = ws.sigma_cp > axial.sigma_cp_max;
  axial.sigma_cp = axial.bounded ? axial.sigma_cp_max : ws.sigma_cp;
  return axial;
}

}  // namespace

ShearConcreteAxial ComputeShearConcrete(CalcWorkspace& ws) {
  ShearConcreteAxial axial = AxialStressForShear(ws);
  // 6.2.2(1): d and A_sl of the tension steel. Under a hogging moment that is
  // the top bars; otherwise every anchored row counts, filled or not (an
  // empty one adds nothing).
  axial.hogging = HoggingShear(ws);
  axial.d = ShearDepth(ws);
  const double d = axial.d;
  ws.A_s1 = 0;
  if (axial.hogging)
    ws.A_s1 = ws.A_s2_bars;
  else
    for (int i = 1; i < kLayerRows; ++i) ws.A_s1 += kPi * ws.phiA[i] * ws.phiA[i] * ws.barsA[i] / 4;

  ws.b_shear = ShearWidth(ws);
  ws.C_Rdc = 0.18 / ws.gamma_c;
  ws.k_shear = 1 + std::sqrt(200 / d);
  if (ws.k_shear >= 2) ws.k_shear = 2;
  ws.k1_shear = 0.15;
  ws.rho_1 = ws.A_s1 / (ws.b_shear * d);
  if (ws.rho_1 >= 0.02) ws.rho_1 = 0.02;

  // 6.2.2(1) (6.2.a)
  ws.V_Rdc_calc = (ws.C_Rdc * ws.k_shear * std::pow(100 * ws.rho_1 * ws.f_ck, 0.33333333333333) +
                   ws.k1_shear * axial.sigma_cp) *
                  ws.b_shear * d / 1000;
  // (6.3N) and (6.2.b)
  ws.v_min = 0.035 * std::pow(ws.k_shear, 1.5) * std::sqrt(ws.f_ck);
  ws.V_Rdc_min = ResistanceOfSection(ws, d, axial.sigma_cp, ws.v_min);
  ws.V_Rdc = ws.V_Rdc_calc > ws.V_Rdc_min ? ws.V_Rdc_calc : ws.V_Rdc_min;

  // The slab variant, with transverse load distribution.
  ws.v_min_slab = (0.34 / ws.gamma_c) * std::sqrt(ws.f_ck);
  ws.V_Rdc_min_slab = ResistanceOfSection(ws, d, axial.sigma_cp, ws.v_min_slab);
  ws.V_Rdc_slab = ws.V_Rdc_calc > ws.V_Rdc_min_slab ? ws.V_Rdc_calc : ws.V_Rdc_min_slab;
  return axial;
}
