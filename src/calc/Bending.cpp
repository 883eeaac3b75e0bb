#include "calc/Bending.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double DesignYieldStrength(const CalcWorkspace& ws) { return ws.f_yk / ws.gamma_s; }

// Stress of the tension steel of the section without compression steel:
// elastic, capped at the design yield strength.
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

// Stress of a bar in the equilibrium of the section: elastic, bounded by the
// design yield strength in tension and in compression.
double BoundedSteelStress(double eps, double E_s, double f_yd) {
  const double sigma = eps * E_s;
  if (sigma > f_yd) return f_yd;
  if (sigma < -f_yd) return -f_yd;
  return sigma;
}

// Area of a stress block of depth y over the flange and the web below it,
// the shape LeverDepth takes.
double BlockArea(const BendingSection& s, double y) {
  if (y <= s.h_f) return s.b * y;
  return s.b_w * y + (s.b_f - s.b_w) * s.h_f;
}

// Net compression of the section, N, with the neutral axis at depth x:
// stress block η·f_cd over λ·x, plus the compression bars, less the tension
// bars, their strains from ε_cu at the compressed face (3.1.7(3), 6.1(2)).
// It rises with x, so its root is the neutral axis of the plastic state.
double NetCompression(const CalcWorkspace& ws, const BendingSection& s, double f_cd, double f_yd,
                      double x) {
  const double concrete = ws.eta * f_cd * BlockArea(s, ws.lambda * x);
  const double compression = s.A_s2 * BoundedSteelStress(ws.eps_cu * (x - s.d2) / x, ws.E_s, f_yd);
  // Without tension bars d is not a number; the force is still none.
  const double tension =
      s.A_s != 0 ? s.A_s * BoundedSteelStress(ws.eps_cu * (s.d - x) / x, ws.E_s, f_yd) : 0;
  return concrete + compression - tension;
}

// The root of NetCompression by bisection: bracketed from above by doubling,
// halved down to the last bit. Finite for finite inputs; not a number only
// when the forces themselves are not numbers.
double EquilibriumDepth(const CalcWorkspace& ws, const BendingSection& s, double f_cd, double f_yd,
                        double x_0) {
  const auto net = [&](double x) { return NetCompression(ws, s, f_cd, f_yd, x); };
  double hi = 1;
  for (double depth : {s.d, s.d2, x_0})
    if (std::isfinite(depth) && depth > hi) hi = depth;
  for (int i = 0; i < 64 && !(net(hi) > 0); ++i) hi *= 2;
  if (std::isnan(net(hi))) return std::numeric_limits<double>::quiet_NaN();
  double lo = 0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if (net(mid) > 0)
      hi = mid;
    else
      lo = mid;
  }
  return 0.5 * (lo + hi);
}

// The compression bars in the plastic state at neutral-axis depth x, with
// the forces in balance: M_Rd about the tension steel (6.1).
void WithCompressionSteel(const CalcWorkspace& ws, const BendingSection& s, double f_yd, double x,
                          BendingState& st) {
  st.A_s2 = s.A_s2;
  st.x = x;
  st.y = ws.lambda * x;
  st.z_c = LeverDepth(s, st.y);
  st.eps_s2 = (st.x - s.d2) * ws.eps_cu / st.x;
  st.eps_s = ws.eps_cu * (s.d - st.x) / st.x;
  st.sigma_s2 = BoundedSteelStress(st.eps_s2, ws.E_s, f_yd);
  st.F_s2 = st.sigma_s2 * st.A_s2 / 1000;
  st.sigma_s = BoundedSteelStress(st.eps_s, ws.E_s, f_yd);
  st.F_s = st.sigma_s * s.A_s / 1000;
  st.M_Rd = ((s.d - st.z_c) * st.F_s + (st.z_c - s.d2) * st.F_s2) / 1000;
}

// Without compression steel the neutral axis is x_0, found with the tension
// steel yielding; M_Rd about the concrete resultant (6.1).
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

// 9.2.1.1(1): b_t is the mean width of the tension zone; with the flange in
// compression, or no flange, that is the web's width (a section without a
// web is its flange). A hogging moment puts a top flange in tension: then
// the mean width of the gross section above its centroid.
double TensionZoneWidth(const CalcWorkspace& ws, bool hogging) {
  const double web = ws.b_w != 0 ? ws.b_w : ws.b_f;
  if (!hogging || ws.b_f == 0 || ws.b_w == 0) return web;
  const double centroid =
      (ws.b_f * ws.h_f * ws.h_f / 2 + ws.b_w * ws.h_w * (ws.h_f + ws.h_w / 2)) / ws.A_c;
  const double area =
      ws.b_f * std::min(ws.h_f, centroid) + ws.b_w * std::max(centroid - ws.h_f, 0.0);
  return area / centroid;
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

BendingSection MirroredSection(const CalcWorkspace& ws) {
  BendingSection s;
  // Without a web the bottom face is the flange's.
  s.b = s.b_w = ws.b_w != 0 ? ws.b_w : ws.b_f;
  s.A_s = ws.A_s2_bars;
  // Without top bars their depth is not a number, as d is without bottom bars.
  s.d = ws.A_s2_bars > 0 ? ws.h - ws.d2 : std::numeric_limits<double>::quiet_NaN();
  // Without bottom bars d2 is 0, as for a section without top bars.
  s.A_s2 = ws.A_s;
  s.d2 = ws.A_s > 0 ? ws.h - ws.d : 0;
  return s;
}

BendingState SolveBending(const CalcWorkspace& ws, const BendingSection& s) {
  const double f_yd = DesignYieldStrength(ws);
  BendingState st;
  st.f_cd = ws.alpha_cc * ws.f_ck / ws.gamma_c;
  // Without compression steel, the tension steel yielding: the block's force
  // η·f_cd·A(y_0) equals A_s·f_yd.
  st.F_f = s.b_f * s.h_f * ws.eta * st.f_cd;
  if (s.A_s * ws.f_yk / ws.gamma_s < st.F_f)
    st.y_0 = s.A_s * ws.f_yk / (ws.gamma_s * ws.eta * st.f_cd * s.b);
  else
    st.y_0 =
        s.A_s * ws.f_yk / (ws.eta * st.f_cd * s.b_w * ws.gamma_s) - s.b_f * s.h_f / s.b_w + s.h_f;
  st.x_0 = st.y_0 / ws.lambda;

  // The compression bars count when the balanced neutral axis with them lies
  // below them; bars at or below it would be in tension and are left out.
  if (s.A_s2 != 0) {
    const double x = EquilibriumDepth(ws, s, st.f_cd, f_yd, st.x_0);
    st.compressionSteelCounts = x > s.d2;
    if (st.compressionSteelCounts) {
      WithCompressionSteel(ws, s, f_yd, x, st);
      return st;
    }
  }
  WithoutCompressionSteel(ws, s, f_yd, st);
  return st;
}

BendingResult ComputeBending(const CalcWorkspace& ws) {
  BendingResult r;
  r.hogging = ws.M_Ed < 0;
  r.section = r.hogging ? MirroredSection(ws) : SaggingSection(ws);
  r.state = SolveBending(ws, r.section);
  r.f_yd = DesignYieldStrength(ws);
  r.lambda = ws.lambda;
  r.eta = ws.eta;
  r.eps_cu = ws.eps_cu;
  r.highStrength = ws.f_ck > 50;
  r.M_Ed = ws.M_Ed;
  // 6.1: the section resists M_Ed when M_Rd ≥ |M_Ed|, on the side it bends.
  const double demand = r.hogging ? -ws.M_Ed : ws.M_Ed;
  r.resistance = MakeCheck("bending", "M_Rd", "6.1", demand, r.state.M_Rd, "kNm");

  // 9.2.1.1(1) (9.1N): A_s,min = max(0.26·f_ctm/f_yk·b_t·d; 0.0013·b_t·d);
  // 9.2.1.1(3): either area at most 0.04·A_c.
  const BendingSection& s = r.section;
  r.f_ctm = ws.f_ctm;
  r.f_yk = ws.f_yk;
  r.b_t = TensionZoneWidth(ws, r.hogging);
  r.A_c = ws.A_c;
  r.A_s_min = std::max(0.26 * ws.f_ctm / ws.f_yk * r.b_t * s.d, 0.0013 * r.b_t * s.d);
  r.A_s_max = 0.04 * ws.A_c;
  r.minimum = MakeCheck("bending", "A_s,min", "9.2.1.1(1)", r.A_s_min, s.A_s, "mm²");
  r.maximum = MakeCheck("bending", "A_s,max", "9.2.1.1(3)", s.A_s, r.A_s_max, "mm²");
  r.compressionBars = s.A_s2 > 0;
  r.maximumCompression = MakeCheck("bending", "A'_s,max", "9.2.1.1(3)", s.A_s2, r.A_s_max, "mm²");
  return r;
}
