#include "calc/ShearConcrete.h"

#include <cmath>

#include "calc/ShearWidth.h"

namespace {

constexpr double kPi = 3.14159265;

// (6.2.b): the resistance of a minimum shear stress plus the axial-force term, kN.
double ResistanceOfSection(const ShearConcreteResult& r, double d, double sigma_cp,
                           double shearStress) {
  return (r.k1_shear * sigma_cp + shearStress) * r.b_shear * d / 1000;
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

ShearConcreteResult ComputeShearConcrete(const CalcWorkspace& ws) {
  ShearConcreteResult r;
  r.axial = AxialStressForShear(ws);
  const ShearConcreteAxial& axial = r.axial;
  // Every anchored row counts, filled or not: an empty one adds nothing.
  r.A_s1 = 0;
  for (int i = 1; i < kLayerRows; ++i) r.A_s1 += kPi * ws.phiA[i] * ws.phiA[i] * ws.barsA[i] / 4;

  r.b_shear = ShearWidth(ws);
  r.C_Rdc = 0.18 / ws.gamma_c;
  r.k_shear = 1 + std::sqrt(200 / ws.d);
  if (r.k_shear >= 2) r.k_shear = 2;
  r.k1_shear = 0.15;
  r.rho_1 = r.A_s1 / (r.b_shear * ws.d);
  if (r.rho_1 >= 0.02) r.rho_1 = 0.02;

  // 6.2.2(1) (6.2.a)
  r.V_Rdc_calc = (r.C_Rdc * r.k_shear * std::pow(100 * r.rho_1 * ws.f_ck, 0.33333333333333) +
                  r.k1_shear * axial.sigma_cp) *
                 r.b_shear * ws.d / 1000;
  // (6.3N) and (6.2.b)
  r.v_min = 0.035 * std::pow(r.k_shear, 1.5) * std::sqrt(ws.f_ck);
  r.V_Rdc_min = ResistanceOfSection(r, ws.d, axial.sigma_cp, r.v_min);
  r.V_Rdc = r.V_Rdc_calc > r.V_Rdc_min ? r.V_Rdc_calc : r.V_Rdc_min;

  // The slab variant, with transverse load distribution.
  r.v_min_slab = (0.34 / ws.gamma_c) * std::sqrt(ws.f_ck);
  r.V_Rdc_min_slab = ResistanceOfSection(r, ws.d, axial.sigma_cp, r.v_min_slab);
  r.V_Rdc_slab = r.V_Rdc_calc > r.V_Rdc_min_slab ? r.V_Rdc_calc : r.V_Rdc_min_slab;
  return r;
}
