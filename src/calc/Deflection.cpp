#include "calc/Deflection.h"

#include <cmath>

namespace {

double Square(double v) { return v * v; }

// Deflection of a simply supported span L (m) under p (kN/m), in mm.
double MidSpanDeflection(double p, double L, double E, double I) {
  return 5e12 * p * std::pow(L, 4) / (384 * E * I);
}

struct TransformedSection {
  double A_red = 0, y_0_red = 0, x_surve = 0, I_red = 0;
};

// The uncracked section with the bars counted as `alpha` times their area of
// concrete; y_0_red from the bottom face, x_surve from the top.
TransformedSection Uncracked(const CalcWorkspace& ws, const DeflectionValues& v, double alpha) {
  const double b_f = ws.b_f, h_f = ws.h_f, h_w = ws.h_w, b_w = ws.b_w, h = ws.h;
  TransformedSection s;
  s.A_red = alpha * (ws.A_s + ws.A_s2) + v.A_c;
  s.y_0_red = (alpha * ws.A_s2 * (h - ws.d2) + v.S_c + alpha * ws.A_s * (h - ws.d)) / s.A_red;
  s.x_surve = h - s.y_0_red;
  const double I_c0 = b_f * h_f * h_f * h_f / 12 + h_w * b_w * h_w * h_w / 12 +
                      b_f * h_f * Square(h_f / 2 + h_w - s.y_0_red) +
                      h_w * b_w * Square(h_w / 2 - s.y_0_red);
  s.I_red = alpha * ws.A_s * Square(ws.d - s.x_surve) + I_c0 +
            alpha * ws.A_s2 * Square(s.x_surve - ws.d2);
  return s;
}

// Compression zone of the fully cracked section and its second moment, with
// the long-term modular ratio.
void ComputeFullyCrackedSection(const CalcWorkspace& ws, DeflectionValues& v) {
  const double ae = v.alpha_e_L;
  const double As = ws.A_s, As2 = ws.A_s2, d = ws.d, d2 = ws.d2;
  const double b_f = ws.b_f, h_f = ws.h_f, b_w = ws.b_w;
  const bool flange = h_f * b_f > 0;

  const double b_c = b_f * h_f == 0 ? b_w : b_f;
  double p = 2 * ae * (As2 + As) / b_c;
  double q = -2 * ae * (As2 * d2 + As * d) / b_c;
  double x = -p / 2 + std::sqrt(p * p / 4 - q);
  if (x > h_f && flange) {
    p = 2 * h_f * (b_f - b_w) / b_w + 2 * ae * (As2 + As) / b_w;
    q = -h_f * h_f * (b_f - b_w) / b_w - 2 * ae * (As2 * d2 + As * d) / b_w;
    x = -p / 2 + std::sqrt(p * p / 4 - q);
  }
  v.x_pragu = x;

  const double steel = ae * As * Square(x - d) + ae * As2 * Square(x - d2);
  if (flange && x <= h_f) {
    v.I_pragu = b_f * x * x * x / 12 + b_f * x * Square(x / 2) + steel;
  } else if (flange) {
    const double web = x - h_f;
    v.I_pragu = b_f * h_f * h_f * h_f / 12 + b_f * h_f * Square(x - h_f / 2) +
                b_w * web * web * web / 12 + b_w * web * Square(web / 2) + steel;
  } else {
    v.I_pragu = b_w * x * x * x / 12 + b_w * x * Square(x / 2) + steel;
  }
}

// The stiffness and deflection of the beam under moment M from load p.
DeflectionCase LoadCase(const DeflectionValues& v, double M, double p, double L) {
  DeflectionCase c;
  c.M = M;
  c.p = p;
  c.uncracked = M < v.M_cr;
  c.cracked = M > v.M_cr;
  // 7.4.3 (7.19) in moments: ζ = 1 − β·(M_cr/M)², β = β_1·β_2.
  c.zeta = 1 - v.beta_1 * v.beta_2 * Square(v.M_cr / M);
  // A moment equal to M_cr counts as cracked, the larger deflection.
  c.I_eff = c.uncracked ? v.I_red_L : InterpolatedStiffness(c.zeta, v.I_pragu, v.I_red_L);
  c.w = MidSpanDeflection(p, L, v.E_c_eff, c.I_eff);
  return c;
}

}  // namespace

double InterpolatedStiffness(double zeta, double I_cracked, double I_uncracked) {
  return 1 / (zeta / I_cracked + (1 - zeta) / I_uncracked);
}

DeflectionValues ComputeDeflection(const CalcWorkspace& ws) {
  DeflectionValues v;
  const double b_f = ws.b_f, h_f = ws.h_f, h_w = ws.h_w, b_w = ws.b_w;

  v.A_c = b_f * h_f + h_w * b_w;
  v.P_c = 2 * b_f + 2 * h_f + 2 * h_w;
  if (b_f == 0 || h_f == 0) v.P_c = 2 * h_w + 2 * b_w;
  if (h_w == 0 || b_w == 0) v.P_c = 2 * b_f + 2 * h_f;
  v.S_c = b_f * h_f * (h_f / 2 + h_w) + h_w * b_w * h_w / 2;
  v.y_c = v.S_c / v.A_c;
  v.I_c = b_f * h_f * h_f * h_f / 12 + h_w * b_w * h_w * h_w / 12 +
          b_f * h_f * Square(h_f / 2 + h_w - v.y_c) + h_w * b_w * Square(h_w / 2 - v.y_c);

  // Annex B (B.6): the whole perimeter dries.
  v.h_0 = 2 * v.A_c / v.P_c;
  v.creep = ComputeCreep(ws.f_ck, v.h_0, ws.RH, ws.t_strike);
  v.phi_creep = v.creep.phi;
  v.E_c_eff = ws.E_cm / (1 + v.phi_creep);  // 7.4.3 (7.20)

  // Cracking is a short-term event: M_cr from the section with E_cm.
  v.alpha_e = ws.E_s / ws.E_cm;
  const TransformedSection shortTerm = Uncracked(ws, v, v.alpha_e);
  v.A_red = shortTerm.A_red;
  v.y_0_red = shortTerm.y_0_red;
  v.x_surve = shortTerm.x_surve;
  v.I_red = shortTerm.I_red;
  v.W_red = v.I_red / v.y_0_red;
  v.M_cr = ws.f_ctm * v.W_red / 1e6;

  // The sustained load deforms the concrete with E_c,eff, so the bars count
  // E_s/E_c,eff times in both long-term sections.
  v.alpha_e_L = ws.E_s / v.E_c_eff;
  const TransformedSection longTerm = Uncracked(ws, v, v.alpha_e_L);
  v.A_red_L = longTerm.A_red;
  v.y_0_red_L = longTerm.y_0_red;
  v.x_surve_L = longTerm.x_surve;
  v.I_red_L = longTerm.I_red;
  ComputeFullyCrackedSection(ws, v);

  const double L = ws.L_span;
  v.p_k_oma = v.A_c * ws.unitWeight / 1e6;
  v.M_k_oma = v.p_k_oma * L * L / 8;
  v.M_k_kasu = ws.q_k * L * L / 8;

  v.selfWeight = LoadCase(v, v.M_k_oma, v.p_k_oma, L);
  v.total = LoadCase(v, v.M_k_oma + v.M_k_kasu, v.p_k_oma + ws.q_k, L);

  // 7.4.1(4): span/250 under the quasi-permanent load, here the whole load;
  // an upward deflection is held to the same limit.
  v.w_lim = L * 1000 / 250;
  v.limit = MakeCheck("deflection", "w", "7.4.1(4)", std::abs(v.total.w), v.w_lim, "mm");
  return v;
}
