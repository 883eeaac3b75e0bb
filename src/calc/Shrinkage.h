// Free shrinkage strain of the concrete at the end of the beam's life
// (EN 1992-1-1, 3.1.4 and Annex B.2), for cement of class N.
#pragma once

struct ShrinkageValues {
  double f_cm = 0;     // MPa, f_ck + 8 (Table 3.1)
  double h_0 = 0;      // mm, notional size 2·A_c/u (B.6)
  double RH = 0;       // %, relative humidity of the surroundings
  double beta_RH = 0;  // (B.12)
  double eps_cd0 = 0;  // (B.11) basic drying shrinkage
  double k_h = 0;      // Table 3.3, from h_0
  double eps_cd = 0;   // (3.9) at t = ∞, where β_ds = 1: k_h·ε_cd,0
  double eps_ca = 0;   // (3.11), (3.12) at t = ∞: 2.5·(f_ck − 10)·10⁻⁶
  double eps_cs = 0;   // (3.8) ε_cd + ε_ca
};

// f_ck in MPa, h_0 in mm, RH in %.
ShrinkageValues ComputeShrinkage(double f_ck, double h_0, double RH);

// Table 3.3: k_h for a notional size h_0 (mm), interpolated.
double NotionalSizeFactor(double h_0);
