/*
 * Drying and autogenous shrinkage strains of concrete, from strength, notional size and relative
 * humidity.
 */
#include "calc/Shrinkage.h"

#include <cmath>

double NotionalSizeFactor(double h_0) {
  struct Row {
    double h_0, k_h;
  };
  static constexpr Row kTable[] = {{100, 1.0}, {200, 0.85}, {300, 0.75}, {500, 0.70}};
  // A NaN passes through, and up to 100 mm gives 1.0. Between rows the factor is interpolated: 250
  // mm gives 0.85 − 0.10·50/100 = 0.80.
  if (!(h_0 > kTable[0].h_0)) return std::isnan(h_0) ? h_0 : kTable[0].k_h;
  for (int i = 1; i < 4; ++i) {
    const Row& a = kTable[i - 1];
    const Row& b = kTable[i];
    if (h_0 <= b.h_0) return a.k_h + (b.k_h - a.k_h) * (h_0 - a.h_0) / (b.h_0 - a.h_0);
  }
  return kTable[3].k_h;  // 0.70 from 500 mm on
}

ShrinkageValues ComputeShrinkage(double f_ck, double h_0, double RH) {
  ShrinkageValues s;
  s.f_cm = f_ck + 8;
  s.h_0 = h_0;
  s.RH = RH;
  // (B.12) with RH_0 = 100 %; (B.11) for class N: α_ds1 = 4, α_ds2 = 0.12, f_cmo = 10 MPa.
  s.beta_RH = 1.55 * (1 - std::pow(RH / 100, 3));
  s.eps_cd0 = 0.85 * (220 + 110 * 4) * std::exp(-0.12 * s.f_cm / 10) * 1e-6 * s.beta_RH;
  s.k_h = NotionalSizeFactor(h_0);
  s.eps_cd = s.k_h * s.eps_cd0;
  // For example, f_ck = 30 gives 50·10⁻⁶.
  s.eps_ca = 2.5 * (f_ck - 10) * 1e-6;
  s.eps_cs = s.eps_cd + s.eps_ca;
  return s;
}
