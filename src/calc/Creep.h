// Creep coefficient of the concrete for the long-term deflection: the final
// value φ(∞, t_0) of EN 1992-1-1, Annex B, for cement of class N at 20 °C.
#pragma once

struct CreepValues {
  double f_cm = 0;      // MPa, mean strength f_ck + 8 (Table 3.1)
  double h_0 = 0;       // mm, notional size 2·A_c/u (B.6)
  double RH = 0;        // %, relative humidity of the surroundings
  double t_0 = 0;       // days, age at loading, never below one day
  double alpha_1 = 1;   // (B.8c), 1 up to f_cm = 35 MPa
  double alpha_2 = 1;   // (B.8c)
  double phi_RH = 0;    // humidity factor (B.3a/B.3b)
  double beta_fcm = 0;  // strength factor (B.4)
  double beta_t0 = 0;   // age factor (B.5)
  double phi = 0;       // φ(∞, t_0) = φ_0 = φ_RH·β(f_cm)·β(t_0) (B.1, B.2)
};

// f_ck in MPa, h_0 in mm, RH in %, the age at striking in days. Striking
// earlier than one day counts as one day.
CreepValues ComputeCreep(double f_ck, double h_0, double RH, double t_strike);
