#include "calc/Creep.h"

#include <algorithm>
#include <cmath>

CreepValues ComputeCreep(double f_ck, double h_0, double RH, double t_strike) {
  CreepValues c;
  c.f_cm = f_ck + 8;  // Table 3.1: f_cm = f_ck + 8 MPa
  c.h_0 = h_0;
  c.RH = RH;
  // Annex B counts the age from one day on; a NaN stays a NaN. Cement class N
  // leaves t_0 as it is (B.9 with α = 0).
  c.t_0 = std::isnan(t_strike) ? t_strike : std::max(t_strike, 1.0);

  // (B.3a) for f_cm ≤ 35 MPa; (B.3b) with α_1, α_2 of (B.8c) above it.
  const double dryness = (1 - RH / 100) / (0.1 * std::cbrt(h_0));
  if (c.f_cm > 35) {
    c.alpha_1 = std::pow(35 / c.f_cm, 0.7);
    c.alpha_2 = std::pow(35 / c.f_cm, 0.2);
  }
  c.phi_RH = (1 + dryness * c.alpha_1) * c.alpha_2;
  c.beta_fcm = 16.8 / std::sqrt(c.f_cm);          // (B.4)
  c.beta_t0 = 1 / (0.1 + std::pow(c.t_0, 0.20));  // (B.5)
  // (B.1) at t = ∞, where β_c(t, t_0) of (B.7) is 1 whatever β_H of (B.8).
  c.phi = c.phi_RH * c.beta_fcm * c.beta_t0;  // (B.2)
  return c;
}
