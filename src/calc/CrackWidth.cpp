#include "calc/CrackWidth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The largest tensile stress of any bar and its depth; not a number when a
// stress is not one or there are no bars.
void LargestBarStress(const ServiceSection& s, const SectionUnderLoad& load, double& stress,
                      double& depth) {
  stress = -std::numeric_limits<double>::infinity();
  depth = kNaN;
  bool unknown = s.bars.empty();
  for (const SectionBar& bar : s.bars) {
    const double sigma = load.SteelStress(bar.depth);
    if (std::isnan(sigma)) unknown = true;
    if (sigma > stress) {
      stress = sigma;
      depth = bar.depth;
    }
  }
  if (unknown) stress = depth = kNaN;
}

// 7.3.2(3), Figure 7.1: h_c,ef = min(2.5·(h − d); (h − x)/3; h/2). A member
// wholly in tension has no neutral axis in it (Figure 7.1 d).
void EffectiveTensionArea(const ServiceSection& s, bool whollyInTension, CrackBlockValues& v) {
  const double h = s.h;
  v.h_cef_bars = 2.5 * (h - s.d);
  v.h_cef_axis = whollyInTension ? kNaN : (h - v.x_n) / 3;
  v.h_cef_half = h / 2;
  v.h_cef = v.h_cef_bars;
  if (v.h_cef_axis < v.h_cef) v.h_cef = v.h_cef_axis;
  if (v.h_cef_half < v.h_cef) v.h_cef = v.h_cef_half;
  // Round the tension bars only: a compression flange never lies in it.
  v.A_c_eff = AreaNearTensionFace(s, v.h_cef);
  v.rho_p_eff = s.A_s / v.A_c_eff;  // (7.10)
}

}  // namespace

double StrainFactor(double sigma_s, double sigma_s_cr) {
  return std::max(1 - sigma_s_cr / sigma_s, 0.6);
}

CrackBlockValues ComputeCrackBlock(const CalcWorkspace& ws) {
  CrackBlockValues v;
  v.hogging = ws.M_Eqp < 0;
  v.section = SectionInTension(ws, v.hogging);
  const ServiceSection& s = v.section;
  const double h = s.h;
  const double ae = v.alpha_e = ws.E_s / ws.E_cm;
  v.c = s.c;

  // The uncracked section cracks when its tensioned face reaches f_ctm.
  const UncrackedSection uncracked = Uncracked(s, ae);
  v.A_red = uncracked.A;
  v.y_b = h - uncracked.y;
  v.I_I = uncracked.I;
  v.M_cr = ws.f_ctm * v.I_I / v.y_b / 1e6;

  // 7.3.4(2): σ_s of the cracked section under M_Et and N_Et together.
  v.quasiPermanent = UnderLoad(s, ae, std::abs(ws.M_Eqp), ws.N_Et);
  const SectionUnderLoad& qp = v.quasiPermanent;
  const bool inTension = qp.state == SectionUnderLoad::State::WhollyInTension;
  v.x_n = qp.section.x;
  v.I_xn = qp.section.I;
  v.sigma_s_qp = qp.SteelStress(s.d);

  EffectiveTensionArea(s, inTension, v);
  v.sigma_s_cr = ws.k_t * ws.f_ctm / v.rho_p_eff * (1 + ae * v.rho_p_eff);

  // 7.3.4(3) (7.13): wholly in tension, k2 from the strains of the two faces.
  v.k_2 = ws.k_2;
  if (inTension) {
    const double top = qp.SteelStress(0), bottom = qp.SteelStress(h);
    const double eps_1 = std::max(top, bottom), eps_2 = std::min(top, bottom);
    v.k_2 = (eps_1 + eps_2) / (2 * eps_1);
  }
  // (7.11), c the cover of the bars; (7.14) with the neutral axis no higher
  // than the compressed face.
  v.s_rmax = ws.k_3 * v.c + ws.k_1 * v.k_2 * ws.k_4 * s.phi_eq / v.rho_p_eff;
  v.s_rmax_b = 1.3 * (h - (inTension ? 0 : v.x_n));

  // 7.3.4 (7.8), (7.9): the strain difference is never taken below
  // 0.6·σ_s/E_s. A face that is not in tension has no crack.
  v.strainFactor = StrainFactor(v.sigma_s_qp, v.sigma_s_cr);
  const bool noTension = v.sigma_s_qp <= 0;
  v.w_k = noTension ? 0 : v.sigma_s_qp / ws.E_s * v.strainFactor * v.s_rmax;
  v.w_k_b = noTension ? 0 : v.sigma_s_qp / ws.E_s * v.strainFactor * v.s_rmax_b;

  // 7.3.4(3): (7.11) holds for bars closer than 5(c + Ø/2), (7.14) beyond.
  v.spacingLimit = 5 * (v.c + s.phi_eq / 2);
  v.barsFarApart = s.s_bars > v.spacingLimit;
  v.barsClose = v.spacingLimit >= s.s_bars;
  const double width = v.barsFarApart ? v.w_k_b : v.w_k;
  v.widthCheck = MakeCheck("cracks", "w_k", "7.3.1(5)", width, ws.w_max, "mm");

  // 7.2(5): under the characteristic combination no bar is stressed above
  // 0.8·f_yk. Without a characteristic moment, the quasi-permanent one.
  v.characteristicGiven = ws.M_Ek != 0;
  v.M_k = v.characteristicGiven ? ws.M_Ek : ws.M_Eqp;
  v.hoggingK = v.M_k < 0;
  const ServiceSection faceK = v.hoggingK == v.hogging ? s : SectionInTension(ws, v.hoggingK);
  v.characteristic = UnderLoad(faceK, ae, std::abs(v.M_k), ws.N_Et);
  LargestBarStress(faceK, v.characteristic, v.sigma_s_k, v.d_k);
  v.sigma_s_lim = 0.8 * ws.f_yk;
  v.stressCheck = MakeCheck("cracks", "sigma_s", "7.2(5)", v.sigma_s_k, v.sigma_s_lim, "MPa");

  v.minimumSteel = ComputeMinimumCrackSteel(s, ws.f_ctm, ws.f_yk, ws.N_Et, inTension);
  return v;
}

void DeriveCrackedSection(CalcWorkspace& ws) {
  const CrackBlockValues v = ComputeCrackBlock(ws);
  ws.alpha_e = v.alpha_e;
  ws.phi_eq = v.section.phi_eq;
  ws.x_cr = v.x_n;
  ws.xcr_over_h = v.x_n / v.section.h;
  ws.hceff_over_h = v.h_cef / v.section.h;
  ws.sigma_s_cr = v.sigma_s_cr;
  ws.s_rmax = v.s_rmax;
  ws.s_rmax_b = v.s_rmax_b;
  ws.s_bars = v.section.s_bars;
}
