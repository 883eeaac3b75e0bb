#include "calc/WorkingValues.h"

#include <cmath>

#include "calc/CrackWidth.h"

namespace {

void CopyLayers(const LayerTable& table, LayerValues& phi, LayerValues& bars, LayerValues& gap) {
  for (int i = 0; i < kLayerRows; ++i) {
    phi[i] = table[i].diameter;
    bars[i] = table[i].barCount;
    gap[i] = table[i].clearGap;
  }
}

// Layers in use: rows 1, 2, … up to the row before the first empty one.
int CountLayers(const LayerValues& phi, const LayerValues& bars) {
  for (int i = 1; i < kLayerRows; ++i)
    if (phi[i] == 0 || bars[i] == 0) return i - 1;
  return kLayerRows - 1;
}

void ComputeConcreteArea(CalcWorkspace& ws) {
  ws.A_c = ws.h_w * ws.b_w + ws.b_f * ws.h_f;
  // A bottom flange widens the lowest h_f,a of the web to b_f,a.
  if (ws.h_fa > 0) ws.A_c += (ws.b_fa - ws.b_w) * ws.h_fa;
  ws.sigma_cp = ws.N_cp * 1000 / ws.A_c;
}

constexpr double kPi = 3.14159265;

}  // namespace

void CopyInputs(const CVELMORDoc& doc, CalcWorkspace& ws) {
  ws = CalcWorkspace{};
  ws.f_ck = doc.m_fck;
  ws.E_cm = doc.m_Ecm;
  ws.gamma_c = doc.m_gammaC;
  ws.alpha_cc = doc.m_alphaCC;
  ws.c_bot = doc.m_coverBottom;
  ws.c_side = doc.m_coverSide;
  ws.c_top = doc.m_coverTop;
  ws.unitWeight = doc.m_unitWeight;
  ws.f_yk = doc.m_fyk;
  ws.E_s = doc.m_Es;
  ws.gamma_s = doc.m_gammaS;
  ws.f_ywk = doc.m_fywk;
  ws.phi_w = doc.m_stirrupDia;
  ws.n_legs = doc.m_stirrupLegs;
  ws.h_w = doc.m_hw;
  ws.b_w = doc.m_bw;
  ws.b_f = doc.m_bf;
  ws.h_f = doc.m_hf;
  ws.b_fa = doc.m_bfa;
  ws.h_fa = doc.m_hfa;
  ws.N_cp = doc.m_Ncp;
  ws.M_Ed = doc.m_MEd;
  ws.V_Ed = doc.m_VEd;
  ws.M_Eqp = doc.m_MEt;
  ws.M_Ek = doc.m_MEk;
  ws.N_Et = doc.m_NEt;
  ws.k_1 = doc.m_k1;
  ws.k_2 = doc.m_k2;
  ws.k_3 = doc.m_k3;
  ws.k_4 = doc.m_k4;
  ws.k_t = doc.m_kt;
  ws.w_max = doc.m_wMax;
  ws.shearX = doc.m_shearX;
  ws.shearV = doc.m_shearV;
  ws.L_span = doc.m_span;
  ws.q_k = doc.m_liveLoad;
  ws.t_strike = doc.m_ageAtStriking;
  ws.RH = doc.m_RH;
  CopyLayers(doc.m_tension, ws.phiT, ws.barsT, ws.gapT);
  CopyLayers(doc.m_compression, ws.phiC, ws.barsC, ws.gapC);
  CopyLayers(doc.m_anchored, ws.phiA, ws.barsA, ws.gapA);

  // Table 3.1: f_ctm = 0.30·f_ck^(2/3) up to C50/60, 2.12·ln(1 + f_cm/10) above.
  ws.f_ctm =
      ws.f_ck > 50 ? 2.12 * std::log(1 + (ws.f_ck + 8) / 10) : 0.3 * std::pow(ws.f_ck, 0.66667);

  // A flange or a web with one zero dimension is absent altogether.
  if (ws.b_f == 0 || ws.h_f == 0) ws.b_f = ws.h_f = 0;
  if (ws.b_fa == 0 || ws.h_fa == 0) ws.b_fa = ws.h_fa = 0;
  if (ws.b_w == 0 || ws.h_w == 0) ws.h_w = ws.b_w = 0;

  ComputeConcreteArea(ws);
  ws.layersT = CountLayers(ws.phiT, ws.barsT);
  ws.layersC = CountLayers(ws.phiC, ws.barsC);
}

void DeriveSectionSteel(CalcWorkspace& ws) {
  ws.h = ws.h_w + ws.h_f;
  ws.phiT[0] = ws.phi_w;
  ws.phiC[0] = ws.phi_w;
  ws.b = (ws.b_f == 0 || ws.h_f == 0) ? ws.b_w : ws.b_f;
  // 3.1.7(3) (3.19)-(3.21) and Table 3.1: the rectangular stress block, its
  // depth λ·x and stress η·f_cd, at the ultimate strain ε_cu3.
  if (ws.f_ck > 50) {
    ws.lambda = 0.8 - (ws.f_ck - 50) / 400;
    ws.eta = 1 - (ws.f_ck - 50) / 200;
    ws.eps_cu = (2.6 + 35 * std::pow((90 - ws.f_ck) / 100, 4)) / 1000;
  } else {
    ws.lambda = 0.8;
    ws.eta = 1.0;
    ws.eps_cu = 0.0035;
  }
  ws.xi_lim = ws.f_ck > 35 ? 0.35 : 0.45;

  // Tension layers, stacked upward from the bottom cover and the stirrup.
  ws.A_s = 0;
  double moment = 0;
  double y = ws.h - ws.c_bot - 0.5 * ws.phi_w;
  for (int i = 1; i <= ws.layersT; ++i) {
    y = y - 0.5 * ws.phiT[i - 1] - ws.gapT[i] - 0.5 * ws.phiT[i];
    const double area = ws.phiT[i] * kPi * ws.phiT[i] * ws.barsT[i] * 0.25;
    ws.A_s += area;
    moment += area * y;
  }
  ws.d = moment / ws.A_s;

  // Compression layers, stacked downward from the top cover and the stirrup.
  ws.A_s2 = 0;
  ws.d2 = 0;
  moment = 0;
  y = 0.5 * ws.phi_w + ws.c_top;
  for (int i = 1; i <= ws.layersC; ++i) {
    y = 0.5 * ws.phiC[i - 1] + y + ws.gapC[i] + 0.5 * ws.phiC[i];
    const double area = ws.phiC[i] * kPi * ws.phiC[i] * ws.barsC[i] * 0.25;
    ws.A_s2 += area;
    moment += area * y;
  }
  if (ws.A_s2 > 0) ws.d2 = moment / ws.A_s2;
  ws.A_s2_bars = ws.A_s2;
}

void TakeBendingSetup(CalcWorkspace& ws, const BendingState& setup) {
  ws.f_cd = setup.f_cd;
  ws.F_f = setup.F_f;
  ws.y_0 = setup.y_0;
  ws.x_0 = setup.x_0;
  ws.y = setup.y;
  ws.x = setup.x;
  ws.eps_s = setup.eps_s;
  ws.sigma_s = setup.sigma_s;
  ws.F_s = setup.F_s;
  ws.eps_s2 = setup.eps_s2;
  ws.sigma_s2 = setup.sigma_s2;
  ws.F_s2 = setup.F_s2;
  ws.z_c = setup.z_c;
  ws.M_Rd = setup.M_Rd;
  ws.A_s2 = setup.A_s2;
  ws.compressionSteelCounts = setup.compressionSteelCounts;
}

void DeriveCrackValues(CalcWorkspace& ws) {
  ws.As2_over_As = ws.A_s2 / ws.A_s;
  ws.d_over_h = ws.d / ws.h;
  ws.d2_over_h = ws.d2 / ws.h;

  ComputeConcreteArea(ws);
  ws.rho = ws.A_s / ws.A_c;
  DeriveCrackedSection(ws);
}
