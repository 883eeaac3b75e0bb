#include "calc/Bending.h"

namespace {

double DesignYieldStrength(const CalcWorkspace& ws) { return ws.f_yk / ws.gamma_s; }

// Stress of a steel at strain `eps`: elastic, capped at the design yield
// strength (no lower cap, so compression steel above the neutral axis may
// come out in tension).
double SteelStress(double eps, double E_s, double f_yd) {
  const double sigma = eps * E_s;
  return sigma > f_yd ? f_yd : sigma;
}

// Depth of the concrete compression resultant below the compressed face for
// a stress block of depth y: the block alone while it stays in the flange,
// otherwise the web block and the flange overhangs together.
double LeverDepth(const BendingSection& s, double y) {
  if (y <= s.h_f) return y / 2;
  return (s.b_w * y * y / 2 + (s.b_f - s.b_w) * s.h_f * s.h_f / 2) /
         (s.b_w * y + (s.b_f - s.b_w) * s.h_f);
}

void SteelStates(const CalcWorkspace& ws, const BendingSection& s, double f_yd, BendingState& st) {
  st.eps_s2 = (st.x - s.d2) * ws.eps_cu / st.x;
  st.eps_s = ws.eps_cu * (s.d - st.x) / st.x;
  st.sigma_s2 = SteelStress(st.eps_s2, ws.E_s, f_yd);
  st.F_s2 = st.sigma_s2 * st.A_s2 / 1000;
  st.sigma_s = SteelStress(st.eps_s, ws.E_s, f_yd);
  st.F_s = st.sigma_s * s.A_s / 1000;
}

void WithCompressionSteel(const CalcWorkspace& ws, const BendingSection& s, double f_yd,
                          BendingState& st) {
  st.A_s2 = s.A_s2;
  st.y = (s.A_s - s.A_s2) * ws.f_yk / (st.f_cd * s.b * ws.gamma_s);
  st.x = st.y / 0.8;
  SteelStates(ws, s, f_yd, st);
  const bool hasFlange = s.h_f > 0 || s.b_f > 0;
  if (st.y > s.h_f && hasFlange)
    st.y = (st.F_s - st.F_s2) * 1000 * ws.gamma_c / (ws.alpha_cc * ws.f_ck * s.b_w) -
           s.b_f * s.h_f / s.b_w + s.h_f;
  st.x = st.y / 0.8;
  st.z_c = LeverDepth(s, st.y);
  SteelStates(ws, s, f_yd, st);
  st.M_Rd = ((s.d - st.z_c) * st.F_s + (st.z_c - s.d2) * st.F_s2) / 1000;
}

void WithoutCompressionSteel(const CalcWorkspace& ws, const BendingSection& s, double f_yd,
                             BendingState& st) {
  st.A_s2 = 0;
  st.eps_s2 = st.sigma_s2 = st.F_s2 = 0;
  st.y = st.y_0;
  st.x = st.x_0;
  st.eps_s = ws.eps_cu * (s.d - st.x) / st.x;
  st.sigma_s = SteelStress(st.eps_s, ws.E_s, f_yd);
  st.F_s = st.sigma_s * s.A_s / 1000;
  st.z_c = LeverDepth(s, st.y);
  st.M_Rd = (s.d - st.z_c) * st.F_s / 1000;
}

}  // namespace

BendingSection SaggingSection(const CalcWorkspace& ws) {
  BendingSection s;
  s.b = ws.b;
  s.b_w = ws.b_w;
  s.b_f = ws.b_f;
  s.h_f = ws.h_f;
  s.A_s = ws.A_s;
  s.d = ws.d;
  s.A_s2 = ws.A_s2_bars;
  s.d2 = ws.d2;
  return s;
}

BendingState SolveBending(const CalcWorkspace& ws, const BendingSection& s) {
  const double f_yd = DesignYieldStrength(ws);
  BendingState st;
  st.f_cd = ws.alpha_cc * ws.f_ck / ws.gamma_c;
  st.F_f = s.b_f * s.h_f * st.f_cd;
  if (s.A_s * ws.f_yk / ws.gamma_s < st.F_f)
    st.y_0 = s.A_s * ws.f_yk / (ws.gamma_s * st.f_cd * s.b);
  else
    st.y_0 = s.A_s * ws.f_yk / (st.f_cd * s.b_w * ws.gamma_s) - s.b_f * s.h_f / s.b_w + s.h_f;
  st.x_0 = st.y_0 / 0.8;

  // Compression bars below the neutral axis of the section without them
  // would be in tension: they are left out of account.
  st.compressionSteelCounts = s.A_s2 != 0 && s.d2 <= st.x_0;
  if (st.compressionSteelCounts)
    WithCompressionSteel(ws, s, f_yd, st);
  else
    WithoutCompressionSteel(ws, s, f_yd, st);
  return st;
}

void ComputeBendingSetup(CalcWorkspace& ws) {
  const BendingState st = SolveBending(ws, SaggingSection(ws));
  ws.f_cd = st.f_cd;
  ws.F_f = st.F_f;
  ws.y_0 = st.y_0;
  ws.x_0 = st.x_0;
  ws.y = st.y;
  ws.x = st.x;
  ws.eps_s = st.eps_s;
  ws.sigma_s = st.sigma_s;
  ws.F_s = st.F_s;
  ws.eps_s2 = st.eps_s2;
  ws.sigma_s2 = st.sigma_s2;
  ws.F_s2 = st.F_s2;
  ws.z_c = st.z_c;
  ws.M_Rd = st.M_Rd;
  ws.A_s2 = st.A_s2;
  ws.compressionSteelCounts = st.compressionSteelCounts;
}

BendingResult ComputeBending(const CalcWorkspace& ws) {
  BendingResult r;
  r.section = SaggingSection(ws);
  r.state = SolveBending(ws, r.section);
  r.f_yd = DesignYieldStrength(ws);
  r.eps_cu = ws.eps_cu;
  r.M_Ed = ws.M_Ed;
  // 6.1: the section resists M_Ed when M_Rd ≥ M_Ed. A moment of the other
  // sign is not checked here, so it always passes.
  r.resistance = MakeCheck("bending", "M_Rd", "6.1", r.M_Ed, r.state.M_Rd, "kNm");
  return r;
}
