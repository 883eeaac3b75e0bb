#include "calc/Deflection.h"

#include <cmath>

#include "calc/ServiceSection.h"
#include "calc/TransformedSection.h"

namespace {

double Square(double v) { return v * v; }

// Deflection of a simply supported span L (m) under p (kN/m), in mm.
double MidSpanDeflection(double p, double L, double E, double I) {
  return 5e12 * p * std::pow(L, 4) / (384 * E * I);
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

// First moment of every bar about the depth y, mm³: positive when the bars
// below y outweigh those above.
double BarMoment(const ServiceSection& s, double y) {
  double S = 0;
  for (const SectionBar& bar : s.bars) S += bar.area * (bar.depth - y);
  return S;
}

// 7.4.3(6) (7.21) on the long-term sections, interpolated as (7.18) with the
// whole load's ζ; the curvature is taken as the mid-span one over the span.
void ComputeShrinkageDeflection(const CalcWorkspace& ws, const ServiceSection& section,
                                const UncrackedSection& uncracked, double L, DeflectionValues& v) {
  v.shrinkage = ComputeShrinkage(ws.f_ck, v.h_0, ws.RH);
  const double eps_cs = v.shrinkage.eps_cs, alpha = v.alpha_e_L;
  v.S_I = BarMoment(section, uncracked.y);
  v.S_II = BarMoment(section, v.x_pragu);
  v.curvature_cs_I = eps_cs * alpha * v.S_I / v.I_red_L;
  v.curvature_cs_II = eps_cs * alpha * v.S_II / v.I_pragu;
  v.zeta_cs = v.total.uncracked ? 0 : v.total.zeta;
  v.curvature_cs = v.zeta_cs * v.curvature_cs_II + (1 - v.zeta_cs) * v.curvature_cs_I;
  const double span = L * 1000;  // mm
  v.w_cs = v.curvature_cs * span * span / 8;
  v.w = v.total.w + v.w_cs;
}

// A bottom flange b_f,a × h_f,a widens the lowest h_f,a of the web: its
// overhangs (b_f,a − b_w)·h_f,a join the gross section, and their top and
// sides the perimeter. y_c is measured from the bottom face.
void AddBottomFlange(const CalcWorkspace& ws, DeflectionValues& v) {
  const double overhang = (ws.b_fa - ws.b_w) * ws.h_fa, y = ws.h_fa / 2;
  const double A = v.A_c + overhang;
  const double y_c = (v.S_c + overhang * y) / A;
  v.I_c +=
      v.A_c * Square(v.y_c - y_c) + overhang * ws.h_fa * ws.h_fa / 12 + overhang * Square(y - y_c);
  v.A_c = A;
  v.S_c += overhang * y;
  v.y_c = y_c;
  v.P_c += 2 * (ws.b_fa - ws.b_w);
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
  if (ws.h_fa > 0) AddBottomFlange(ws, v);

  // Annex B (B.6): the whole perimeter dries.
  v.h_0 = 2 * v.A_c / v.P_c;
  v.creep = ComputeCreep(ws.f_ck, v.h_0, ws.RH, ws.t_strike);
  v.phi_creep = v.creep.phi;
  v.E_c_eff = ws.E_cm / (1 + v.phi_creep);  // 7.4.3 (7.20)

  // Cracking is a short-term event: M_cr from the section with E_cm.
  const ServiceSection section = SectionInTension(ws, false);
  const double h = section.h;
  v.alpha_e = ws.E_s / ws.E_cm;
  const UncrackedSection shortTerm = Uncracked(section, v.alpha_e);
  v.A_red = shortTerm.A;
  v.x_surve = shortTerm.y;
  v.y_0_red = h - shortTerm.y;
  v.I_red = shortTerm.I;
  v.W_red = v.I_red / v.y_0_red;
  v.M_cr = ws.f_ctm * v.W_red / 1e6;

  // The sustained load deforms the concrete with E_c,eff, so the bars count
  // E_s/E_c,eff in both long-term sections.
  v.alpha_e_L = ws.E_s / v.E_c_eff;
  const UncrackedSection longTerm = Uncracked(section, v.alpha_e_L);
  v.A_red_L = longTerm.A;
  v.x_surve_L = longTerm.y;
  v.y_0_red_L = h - longTerm.y;
  v.I_red_L = longTerm.I;
  const CrackedSection cracked = CrackedInBending(section, v.alpha_e_L);
  v.x_pragu = cracked.x;
  v.I_pragu = cracked.I;

  const double L = ws.L_span;
  v.p_k_oma = v.A_c * ws.unitWeight / 1e6;
  v.M_k_oma = v.p_k_oma * L * L / 8;
  v.M_k_kasu = ws.q_k * L * L / 8;

  v.selfWeight = LoadCase(v, v.M_k_oma, v.p_k_oma, L);
  v.total = LoadCase(v, v.M_k_oma + v.M_k_kasu, v.p_k_oma + ws.q_k, L);

  ComputeShrinkageDeflection(ws, section, longTerm, L, v);

  // 7.4.1(4): span/250 under the quasi-permanent load, here the whole load
  // with the shrinkage; an upward deflection is held to the same limit.
  v.w_lim = L * 1000 / 250;
  v.limit = MakeCheck("deflection", "w", "7.4.1(4)", std::abs(v.w), v.w_lim, "mm");
  return v;
}
