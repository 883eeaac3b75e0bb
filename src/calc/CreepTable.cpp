#include "calc/CreepTable.h"

#include <cmath>

CreepFit CreepFitFor(double f_ck) {
  if (f_ck == 25) return {-3.75e-6, 0.008, 3.9375};
  if (f_ck == 30) return {-1.66667e-6, 0.008, 6.5};
  if (f_ck == 35) return {-2.5e-6, 0.007, 7.125};
  if (f_ck == 40) return {-4.58333e-6, 0.011166667, 8.5625};
  if (f_ck == 45) return {-6.66667e-6, 0.015333333, 11.0};
  return {};
}

double CreepOfSize(double f_ck, double h_0) {
  const CreepFit fit = CreepFitFor(f_ck);
  return fit.a * h_0 * h_0 + fit.b * h_0 + fit.c;
}

double CreepOfAge(double t) {
  if (t <= 3) return -1.871 * std::log(t) + 5.4187;
  if (t <= 10) return -1.203 * std::log(t) + 4.6742;
  return -0.801 * std::log(t) + 3.646;
}

double CreepCoefficient(double phi_h, double phi_t, double t) {
  // Concrete older than 99 days is taken as creep-free, which also keeps the
  // zero divisor at 100 days out of the result.
  if (t > 99) return 0;
  return (phi_h - t) * (phi_t - 0) / (t - 100) + phi_t;
}
