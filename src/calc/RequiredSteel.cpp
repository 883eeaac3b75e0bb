#include "calc/RequiredSteel.h"

#include <cmath>

#include "calc/Bending.h"

namespace {

using Result = RequiredSteelResult;

bool IsTSection(const Result& r) { return r.b_f > 0 && r.h_f > 0 && r.b_w > 0 && r.h_w > 0; }

// Moment the full flange depth carries at η·f_cd, kNm.
double FlangeCapacity(const Result& r) {
  return r.alpha_cc * r.eta * r.f_ck * r.b_f * r.h_f * (r.d - 0.5 * r.h_f) / (r.gamma_c * 1e6);
}

// (α_cc/γ_c)·η·λ·ξ_bal·(1 − λ/2·ξ_bal): M_bal/(f_ck·b·d²) of a rectangular
// zone at the balanced neutral axis ξ_bal·d (3.1.7(3); 0.8 and 0.4 up to C50/60).
double BalancedCoefficient(const Result& r) {
  return (r.alpha_cc / r.gamma_c) * r.eta * r.lambda * r.xi_lim * (1 - r.lambda / 2 * r.xi_lim);
}

// (1 − f_yd/(E_s·ε_cu))·ξ_bal: compression bars at d2 ≤ this·d reach the
// yield strain before the concrete fails.
double YieldLimitRatio(const Result& r) {
  return (1 - r.f_yk / (r.gamma_s * r.E_s * r.eps_cu)) * r.xi_lim;
}

// Stress of compression bars that do not yield, at the balanced neutral axis
// ξ_bal·d cut to whole millimetres.
double BalancedCompressionStress(const Result& r) {
  const double x_bal = std::trunc(r.xi_lim * r.d);
  const double eps_sc = (x_bal - r.d2) * r.eps_cu / x_bal;
  return r.E_s * eps_sc;
}

// The flange and rectangular cases: a rectangular compression zone of width b.
void ComputeRectangularZone(Result& r, double b) {
  r.K_bal = BalancedCoefficient(r);
  r.K = r.M_Ed * 1e6 / (r.f_ck * b * r.d * r.d);
  r.d_piir = YieldLimitRatio(r);
  r.M_bal = r.K_bal * r.f_ck * b * r.d * r.d / 1e6;
  r.compressionYields = r.d2 / r.d <= r.d_piir;

  const double concreteShare =
      r.M_bal * 1e6 * r.gamma_s / (r.f_yk * r.d * (1 - r.lambda / 2 * r.xi_lim));
  if (r.compressionYields) {
    r.A_s2_req = (r.M_Ed - r.M_bal) * 1e6 * r.gamma_s / ((r.d - r.d2) * r.f_yk);
    r.A_s_req = concreteShare + r.A_s2_req;
  } else {
    r.sigma_sc = BalancedCompressionStress(r);
    r.A_s2_req = (r.M_Ed - r.M_bal) * 1e6 / ((r.d - r.d2) * r.sigma_sc);
    r.A_s_req = concreteShare + r.A_s2_req * r.gamma_s * r.sigma_sc / r.f_yk;
  }

  // Written so that a K that is not a number takes the same branch in the
  // calculation and on paper.
  r.compressionNeeded = r.K > r.K_bal;
  if (!r.compressionNeeded) {
    // M_Ed = η·f_cd·b·y·(d - y/2) solved for z = d - y/2.
    r.z = (0.5 + std::sqrt(0.25 - r.K * r.gamma_c / (2 * r.eta * r.alpha_cc))) * r.d;
    r.A_s_req = r.gamma_s * r.M_Ed * 1e6 / (r.f_yk * r.z);
  }
}

// Tension area that balances the whole balanced compression zone, the web
// block λ·ξ_bal·d deep and the flange overhangs, at η·α_cc·f_ck/γ_c.
double BalancedZoneArea(const Result& r) {
  return (r.lambda * r.xi_lim * r.d * r.b_w + (r.b_f - r.b_w) * r.h_f) * (r.alpha_cc / r.gamma_c) *
         r.eta * r.f_ck * r.gamma_s / r.f_yk;
}

// The web case: the web block and the flange overhangs; needs s_bal.
void ComputeWebZone(Result& r) {
  r.K_bal = BalancedCoefficient(r);
  r.d_piir = YieldLimitRatio(r);
  const double concrete = r.alpha_cc / r.gamma_c * r.eta * r.f_ck;
  // The web block at the balanced state and the flange overhangs, whose
  // force acts at h_f/2 below the top.
  r.M_bal = (r.K_bal * r.f_ck * r.b_w * r.d * r.d +
             concrete * r.h_f * (r.b_f - r.b_w) * (r.d - 0.5 * r.h_f)) /
            1e6;
  r.compressionYields = r.d2 / r.d <= r.d_piir;

  // Force equilibrium: the tension steel balances the balanced concrete zone
  // and the compression steel at the stress it reaches.
  if (r.compressionYields) {
    r.A_s2_req = (r.M_Ed - r.M_bal) * 1e6 * r.gamma_s / ((r.d - r.d2) * r.f_yk);
    r.A_s_req = BalancedZoneArea(r) + r.A_s2_req;
  } else {
    r.sigma_sc = BalancedCompressionStress(r);
    r.A_s2_req = (r.M_Ed - r.M_bal) * 1e6 / ((r.d - r.d2) * r.sigma_sc);
    r.A_s_req = BalancedZoneArea(r) + r.A_s2_req * r.gamma_s * r.sigma_sc / r.f_yk;
  }

  r.compressionNeeded = r.M_Ed > r.M_bal;
  // Without compression steel: moments about the middle of the flange.
  if (r.M_bal > r.M_Ed)
    r.A_s_req = (r.M_Ed * 1e6 + concrete * r.s_bal * r.b_w * (0.5 * r.s_bal - 0.5 * r.h_f)) *
                r.gamma_s / ((r.d - 0.5 * r.h_f) * r.f_yk);
}

void Design(Result& r) {
  if (!IsTSection(r)) {
    r.which = RequiredSteelCase::Rectangular;
    r.b_rect = r.b_w != 0 ? r.b_w : r.b_f;
    ComputeRectangularZone(r, r.b_rect);
    return;
  }
  r.M_f = FlangeCapacity(r);
  r.s_bal = r.lambda * r.xi_lim * r.d;
  if (r.M_f >= r.M_Ed) {
    r.which = RequiredSteelCase::Flange;
    ComputeRectangularZone(r, r.b_f);
    return;
  }
  // Every other T-section, also one whose M_f is not a number (no tension
  // bars), takes the web case, so the block always shows a case.
  r.which = RequiredSteelCase::Web;
  ComputeWebZone(r);
}

}  // namespace

RequiredSteelResult ComputeRequiredSteel(const CalcWorkspace& ws) {
  Result r;
  r.hogging = ws.M_Ed < 0;
  r.M_Ed_signed = ws.M_Ed;
  if (r.hogging) {
    // The bending block's upside-down section: the web's width at the bottom
    // face, or the bottom flange on the web, the bottom bars as far as its
    // set-up counts them.
    const BendingSection s = MirroredSection(ws);
    r.M_Ed = -ws.M_Ed;
    r.d = s.d;
    r.d2 = s.d2;
    r.A_s = s.A_s;
    r.A_s2 = SolveBending(ws, s).A_s2;
    r.b_w = s.b_w;
    r.b_f = s.b_f;
    r.h_f = s.h_f;
    r.h_w = ws.h - s.h_f;
  } else {
    r.M_Ed = ws.M_Ed;
    r.d = ws.d;
    r.d2 = ws.d2;
    r.A_s = ws.A_s;
    r.A_s2 = ws.A_s2;
    r.b_f = ws.b_f;
    r.h_f = ws.h_f;
    r.b_w = ws.b_w;
    r.h_w = ws.h_w;
  }
  r.f_ck = ws.f_ck;
  r.alpha_cc = ws.alpha_cc;
  r.gamma_c = ws.gamma_c;
  r.f_yk = ws.f_yk;
  r.gamma_s = ws.gamma_s;
  r.E_s = ws.E_s;
  r.xi_lim = ws.xi_lim;
  r.lambda = ws.lambda;
  r.eta = ws.eta;
  r.eps_cu = ws.eps_cu;
  Design(r);

  // 6.1: the chosen areas against the areas the design needs.
  r.compression = MakeCheck("required", "A'_s,req", "6.1", r.A_s2_req, r.A_s2, "mm²");
  r.tension = MakeCheck("required", "A_s,req", "6.1", r.A_s_req, r.A_s, "mm²");
  return r;
}
