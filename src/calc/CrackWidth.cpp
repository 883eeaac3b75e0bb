#include "calc/CrackWidth.h"

#include <algorithm>
#include <cmath>

namespace {

// Positive root of x² + p·x + q = 0.
double PositiveRoot(double p, double q) { return -p / 2 + std::sqrt(p * p / 4 - q); }

}  // namespace

void DeriveCrackedSection(CalcWorkspace& ws) {
  ws.alpha_e = ws.E_s / ws.E_cm;

  double sumSquares = 0, sumDiameters = 0;
  for (int i = 1; i <= ws.layersT; ++i) {
    if (ws.phiT[i] <= 0 || ws.barsT[i] <= 0) continue;
    sumSquares += ws.barsT[i] * ws.phiT[i] * ws.phiT[i];
    sumDiameters += ws.barsT[i] * ws.phiT[i];
  }
  ws.phi_eq = sumSquares / sumDiameters;

  // Cracked section with a rectangular compression zone of width b.
  const double beta = ws.As2_over_As;
  const double p = 2 * ws.alpha_e * ws.A_s * (1 + beta) / ws.b;
  const double q = -2 * ws.alpha_e * ws.A_s * (beta * ws.d2 + ws.d) / ws.b;
  ws.x_cr = PositiveRoot(p, q);
  ws.xcr_over_h = ws.x_cr / ws.h;

  const double fromDepth = 2.5 * (1 - ws.d_over_h);
  const double fromAxis = (1 - ws.xcr_over_h) / 3;
  ws.hceff_over_h = fromAxis > fromDepth ? fromDepth : fromAxis;
}

double TensionBarCover(const CalcWorkspace& ws) {
  // The covers are entered to the stirrup; a first layer held off the
  // stirrup lies its clear gap higher.
  const double gap = ws.layersT >= 1 ? ws.gapT[1] : 0;
  return ws.c_bot + ws.phi_w + gap;
}

double StrainFactor(double sigma_s, double sigma_s_cr) {
  return std::max(1 - sigma_s_cr / sigma_s, 0.6);
}

void DeriveCrackPreValues(CalcWorkspace& ws) {
  // A_c,eff = lambda·A_c, so rho_p,eff = rho/lambda.
  const double lambda = ws.hceff_over_h;
  ws.sigma_s_cr = ws.k_t * ws.f_ctm * lambda / ws.rho * (ws.alpha_e * ws.rho / lambda + 1);
  // 7.3.4 (7.11): c is the cover of the longitudinal bars.
  ws.s_rmax = ws.k_3 * TensionBarCover(ws) + ws.k_1 * ws.k_2 * ws.k_4 * ws.phi_eq * lambda / ws.rho;
  ws.s_rmax_b = 1.3 * (ws.h - ws.x_cr);

  const double clearWidth = ws.b_w - 2 * ws.phi_w - 2 * ws.c_side - ws.phiT[1];
  ws.s_bars = ws.barsT[1] > 2 ? clearWidth / (ws.barsT[1] - 1) : clearWidth;
}

CrackBlockValues ComputeCrackBlock(const CalcWorkspace& ws) {
  CrackBlockValues v;
  v.c = TensionBarCover(ws);
  const double ae = ws.E_s / ws.E_cm;
  const double A_s = ws.A_s, A_s2 = ws.A_s2, d = ws.d, d2 = ws.d2;
  const double b_w = ws.b_w, b_f = ws.b_f, h_w = ws.h_w, h_f = ws.h_f, h = ws.h;

  // Uncracked transformed section, heights from the bottom face.
  v.A_red = (A_s + A_s2) * ae + ws.A_c;
  const double S_c = h_f * b_f * (h_f / 2 + h_w) + h_w * b_w * h_w / 2;
  v.y_b = (ae * A_s * (h - d) + S_c + ae * A_s2 * (h - d2)) / v.A_red;
  const double y_t = h - v.y_b;
  v.I_I = b_f * h_f * h_f * h_f / 12 + b_f * h_f * std::pow(h_f / 2 - y_t, 2) +
          h_w * h_w * h_w * b_w / 12 + h_w * b_w * std::pow(v.y_b - h_w / 2, 2) +
          ae * A_s * std::pow(d - y_t, 2) + ae * A_s2 * std::pow(y_t - d2, 2);
  v.M_cr = ws.f_ctm * v.I_I / v.y_b / 1e6;

  // Cracked section: compare the first moments to find whether the axis
  // stays in the flange.
  const double S_f = b_f * h_f * h_f / 2;
  const double S_s = ae * A_s * (d - h_f) - ae * A_s2 * (h_f - d2);
  if (S_f >= S_s) {
    const double p = 2 * ae * (A_s + A_s2) / b_f;
    const double q = -2 * ae * (A_s * d + A_s2 * d2) / b_f;
    v.x_n = std::trunc(PositiveRoot(p, q));
    v.I_xn = b_f * std::pow(v.x_n, 3) / 3 + ae * A_s * std::pow(d - v.x_n, 2) +
             ae * A_s2 * std::pow(v.x_n - d2, 2);
  } else {
    const double p = 2 * ((A_s + A_s2) * ae + b_f * h_f - b_w * h_f) / b_w;
    const double q =
        -2 * ((A_s * d + A_s2 * d2) * ae + b_f * h_f * h_f / 2 - b_w * h_f * h_f / 2) / b_w;
    v.x_n = std::trunc(PositiveRoot(p, q));
    v.I_xn = b_f * h_f * h_f * h_f / 12 + b_f * h_f * std::pow(v.x_n - h_f / 2, 2) +
             b_w * std::pow(v.x_n - h_f, 3) / 3 + ae * A_s * std::pow(d - v.x_n, 2) +
             ae * A_s2 * std::pow(v.x_n - d2, 2);
  }

  // The lever arm keeps the working-value x_cr; the stiffness is the block's.
  v.sigma_s_qp = ae * ws.M_Eqp * (d - ws.x_cr) * 1e6 / v.I_xn;

  // 7.2(5): the steel stress stays below 0.8·f_yk.
  v.sigma_s_lim = 0.8 * ws.f_yk;
  v.stressCheck = MakeCheck("cracks", "sigma_s", "7.2(5)", v.sigma_s_qp, v.sigma_s_lim, "MPa");

  // 7.3.4 (7.8), (7.9): the strain difference is never taken below 0.6·σ_s/E_s.
  v.strainFactor = StrainFactor(v.sigma_s_qp, ws.sigma_s_cr);
  v.w_k = v.sigma_s_qp / ws.E_s * v.strainFactor * ws.s_rmax;
  v.w_k_b = v.sigma_s_qp / ws.E_s * v.strainFactor * ws.s_rmax_b;

  // 7.3.4(3): (7.11) holds for bars closer than 5(c + Ø/2), (7.14) beyond.
  v.spacingLimit = 5 * (v.c + ws.phi_eq / 2);
  v.barsFarApart = ws.s_bars > v.spacingLimit;
  v.barsClose = v.spacingLimit >= ws.s_bars;

  // 7.3.1(5): w_k ≤ w_max. A width below zero means the bottom face is not in
  // tension under M_Eqp: this block has then checked no crack, and says so.
  const double width = v.barsFarApart ? v.w_k_b : v.w_k;
  v.widthCheck = MakeCheck("cracks", "w_k", "7.3.1(5)", width, ws.w_max, "mm");
  v.widthCheck.passed = v.widthCheck.passed && width >= 0;
  return v;
}
