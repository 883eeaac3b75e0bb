#include "calc/Bending.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

double DesignYieldStrength(const CalcWorkspace& ws) { return ws.f_yk / ws.gamma_s; }

// Stress of a bar: elastic, bounded by the design yield strength in tension
// and in compression (3.2.7(2) b).
double BoundedSteelStress(double eps, double E_s, double f_yd) {
  const double sigma = eps * E_s;
  if (sigma > f_yd) return f_yd;
  if (sigma < -f_yd) return -f_yd;
  return sigma;
}

// Depth of the concrete compression resultant below the compressed face for
// a stress block of depth y: the block alone while it stays in the flange,
// otherwise the web block and the flange overhangs together.
double LeverDepth(const BendingSection& s, double y) {
  if (y <= s.h_f) return y / 2;
  return (s.b_w * y * y / 2 + (s.b_f - s.b_w) * s.h_f * s.h_f / 2) /
         (s.b_w * y + (s.b_f - s.b_w) * s.h_f);
}

// Without bars at the compressed face and without axial force, a section
// whose tension layers all yield has its neutral axis at x_0 in closed form.
bool YieldsAtBlockWithoutFaceBars(const BendingSection& s, const SectionMaterials& m, double x_0,
                                  double N_Ed) {
  if (N_Ed != 0 || s.A_s2 != 0 || !(x_0 > 0) || s.layers.empty()) return false;
  if (m.lambda * x_0 > s.flangeWebDepth) return false;
  for (const BarLayer& layer : s.layers)
    if (!(-StrainAt(m, s.h, x_0, layer.depth) * m.E_s >= m.f_yd)) return false;
  return true;
}

// Area of a stress block of depth y over the flange and the web below it,
// the shape LeverDepth takes.
double BlockArea(const BendingSection& s, double y) {
  if (y <= s.h_f) return s.b * y;
  return s.b_w * y + (s.b_f - s.b_w) * s.h_f;
}

// Net compression, N, with each table lumped at its centroid: the stress
// block η·f_cd over λ·x plus the bars at d2 less the bars at d, their
// strains from ε_cu at the compressed face (3.1.7(3), 6.1(2)).
double LumpedNetCompression(const BendingSection& s, const SectionMaterials& m, double x) {
  const double concrete = m.eta * m.f_cd * BlockArea(s, m.lambda * x);
  const double compression = s.A_s2 * BoundedSteelStress(m.eps_cu * (x - s.d2) / x, m.E_s, m.f_yd);
  // Without tension bars d is not a number; the force is still none.
  const double tension =
      s.A_s != 0 ? s.A_s * BoundedSteelStress(m.eps_cu * (s.d - x) / x, m.E_s, m.f_yd) : 0;
  return concrete + compression - tension;
}

// The root of LumpedNetCompression by bisection: bracketed from above by
// doubling, halved down to the last bit. While every layer of a table
// carries one stress it is the neutral axis of the layered section too, and
// the bending block has always been printed from it.
double LumpedEquilibriumDepth(const BendingSection& s, const SectionMaterials& m, double x_0) {
  const auto net = [&](double x) { return LumpedNetCompression(s, m, x); };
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

// More than one stress to show: the layers of a table differ, or a layer
// lies on the other side of the neutral axis than its table.
bool IsLayered(const BendingSection& s, const StrainState& state) {
  double faceStress = 0, tensionStress = 0;
  bool faceSeen = false, tensionSeen = false;
  for (size_t i = 0; i < s.layers.size(); ++i) {
    const LayerStrain& ls = state.layers[i];
    const bool atFace = s.AtFace(s.layers[i]);
    if (atFace ? !(ls.strain > 0) : ls.strain > 0) return true;
    double& stress = atFace ? faceStress : tensionStress;
    bool& seen = atFace ? faceSeen : tensionSeen;
    if (seen && ls.stress != stress) return true;
    stress = ls.stress;
    seen = true;
  }
  return false;
}

// The resultants of the bars in tension and of the bars in compression.
void Resultants(const BendingSection& s, const StrainState& state, BendingState& st) {
  double tensionMoment = 0, compressionMoment = 0;
  st.F_t = st.F_sc = 0;
  for (size_t i = 0; i < s.layers.size(); ++i) {
    const double force = state.layers[i].force;
    if (force < 0) {
      st.F_t -= force;
      tensionMoment -= force * s.layers[i].depth;
    } else if (force > 0) {
      st.F_sc += force;
      compressionMoment += force * s.layers[i].depth;
    }
  }
  st.d_t = st.F_t > 0 ? tensionMoment / st.F_t : 0;
  st.d_sc = st.F_sc > 0 ? compressionMoment / st.F_sc : 0;
}

// The state's values as the block prints them: each table lumped at its
// centroid while its layers carry one stress, and M_Rd.
void Describe(const BendingSection& s, const SectionMaterials& m, const StrainState& state,
              BendingState& st) {
  st.strain = state;
  st.layered = IsLayered(s, state);
  Resultants(s, state, st);
  // A block past the web reaches the far face's flange: the resultant of
  // the bands it covers.
  const bool pastWeb = st.y > s.flangeWebDepth || (s.mirrored && st.y > s.bands[1].bottom);
  st.z_c = pastWeb ? state.z_c : LeverDepth(s, st.y);

  st.A_s2 = 0;
  for (size_t i = 0; i < s.layers.size(); ++i)
    if (s.AtFace(s.layers[i]) && state.layers[i].strain > 0) st.A_s2 += s.layers[i].area;
  st.compressionSteelCounts = st.A_s2 > 0;
  if (st.compressionSteelCounts) {
    st.eps_s2 = StrainAt(m, s.h, st.x, s.d2);
    st.sigma_s2 = BoundedSteelStress(st.eps_s2, m.E_s, m.f_yd);
    st.F_s2 = st.sigma_s2 * st.A_s2 / 1000;
  } else {
    st.eps_s2 = st.sigma_s2 = st.F_s2 = 0;
  }
  st.eps_s = -StrainAt(m, s.h, st.x, s.d);
  st.sigma_s = BoundedSteelStress(st.eps_s, m.E_s, m.f_yd);
  st.F_s = st.sigma_s * s.A_s / 1000;

  // 6.1: with the forces in balance and nothing lumped, the couple about
  // the tension steel; otherwise the moment about the gross centroid. A
  // section without concrete or without tension steel on this side has no
  // resistance to show.
  if (!(s.A_s > 0 && s.d > 0 && s.centroid > 0))
    st.M_Rd = std::numeric_limits<double>::quiet_NaN();
  else if (!st.equilibrium)
    st.M_Rd = 0;
  else if (st.N_Ed == 0 && !st.layered && st.x <= s.h)
    st.M_Rd = ((s.d - st.z_c) * st.F_s + (st.z_c - s.d2) * st.F_s2) / 1000;
  else
    st.M_Rd = state.M;
}

// 9.2.1.1(1): b_t is the mean width of the tension zone; with the flange in
// compression, or no flange, that is the web's width (a section without a
// web is its flange). A hogging moment puts a top flange in tension: then
// the mean width of the gross section above its centroid. With a bottom
// flange, the mean width from the centroid to the tensioned face, a flange
// at the compressed face counted at the web's width.
double TensionZoneWidth(const CalcWorkspace& ws, const BendingSection& s, bool hogging) {
  if (ws.h_fa > 0) {
    BendingSection webFace = s;
    webFace.bands[0].width = ws.b_w;
    return MeanWidthBelow(webFace, webFace.centroid);
  }
  const double web = ws.b_w != 0 ? ws.b_w : ws.b_f;
  if (!hogging || ws.b_f == 0 || ws.b_w == 0) return web;
  const double centroid =
      (ws.b_f * ws.h_f * ws.h_f / 2 + ws.b_w * ws.h_w * (ws.h_f + ws.h_w / 2)) / ws.A_c;
  const double area =
      ws.b_f * std::min(ws.h_f, centroid) + ws.b_w * std::max(centroid - ws.h_f, 0.0);
  return area / centroid;
}

}  // namespace

BendingState SolveBending(const CalcWorkspace& ws, const BendingSection& s, double N_Ed) {
  const SectionMaterials m = MaterialsOf(ws);
  BendingState st;
  st.f_cd = m.f_cd;
  st.N_Ed = N_Ed;
  // Without compression steel, the tension steel yielding: the block's force
  // η·f_cd·A(y_0) equals A_s·f_yd.
  st.F_f = s.b_f * s.h_f * ws.eta * st.f_cd;
  if (s.A_s * ws.f_yk / ws.gamma_s < st.F_f)
    st.y_0 = s.A_s * ws.f_yk / (ws.gamma_s * ws.eta * st.f_cd * s.b);
  else
    st.y_0 =
        s.A_s * ws.f_yk / (ws.eta * st.f_cd * s.b_w * ws.gamma_s) - s.b_f * s.h_f / s.b_w + s.h_f;
  st.x_0 = st.y_0 / ws.lambda;

  if (YieldsAtBlockWithoutFaceBars(s, m, st.x_0, N_Ed)) {
    st.x = st.x_0;
    st.y = st.y_0;
    Describe(s, m, StateAtDepth(s, m, st.x), st);
    return st;
  }
  if (N_Ed == 0 && s.A_s2 != 0) {
    const double x = LumpedEquilibriumDepth(s, m, st.x_0);
    if (x > s.d2 && x <= s.h) {
      const StrainState state = StateAtDepth(s, m, x);
      if (!IsLayered(s, state) && !(state.blockDepth > s.flangeWebDepth)) {
        st.x = x;
        st.y = state.blockDepth;
        Describe(s, m, state, st);
        return st;
      }
    }
  }
  // 6.1(2): the neutral axis at which the concrete and every layer balance
  // N_Ed. Beyond the section's capacity in tension or compression there is
  // none: the section is shown at that end and resists no moment.
  std::optional<StrainState> state = SolveForAxialForce(s, m, N_Ed);
  st.equilibrium = state.has_value();
  if (!state) state = StateAt(s, m, N_Ed > 0 ? 1 : 0);
  st.x = state->x;
  st.y = state->blockDepth;
  Describe(s, m, *state, st);
  return st;
}

BendingResult ComputeBending(const CalcWorkspace& ws) {
  BendingResult r;
  r.hogging = ws.M_Ed < 0;
  r.section = r.hogging ? MirroredSection(ws) : SaggingSection(ws);
  r.state = SolveBending(ws, r.section, ws.N_cp);
  r.f_yd = DesignYieldStrength(ws);
  r.lambda = ws.lambda;
  r.eta = ws.eta;
  r.eps_cu = ws.eps_cu;
  r.highStrength = ws.f_ck > 50;
  r.M_Ed = ws.M_Ed;
  // 6.1: the section resists M_Ed when M_Rd(N_Ed) ≥ |M_Ed|, on the side it bends.
  const double demand = r.hogging ? -ws.M_Ed : ws.M_Ed;
  r.resistance = MakeCheck("bending", "M_Rd", "6.1", demand, r.state.M_Rd, "kNm");

  // N_cp is the section's N_Ed: the limits of the strain plane (6.1(5)).
  const SectionMaterials m = MaterialsOf(ws);
  r.centroid = r.section.centroid;
  r.N_Rd_t = StateAt(r.section, m, 0).N;
  r.N_Rd_c = StateAt(r.section, m, 1).N;
  r.axial = ws.N_cp != 0;
  if (ws.N_cp < 0)
    r.axialForce = MakeCheck("bending", "N_Rd,t", "6.1", -ws.N_cp, -r.N_Rd_t, "kN");
  else
    r.axialForce = MakeCheck("bending", "N_Rd,c", "6.1(5)", ws.N_cp, r.N_Rd_c, "kN");
  // Without axial force the bound of the other side is never above zero.
  if (r.axial) {
    const BendingSection other = r.hogging ? SaggingSection(ws) : MirroredSection(ws);
    if (const std::optional<StrainState> state = SolveForAxialForce(other, m, ws.N_cp))
      r.M_Rd_min = -state->M;
  }
  r.leastMoment = r.M_Rd_min > 0;
  if (r.leastMoment)
    r.minimumMoment = MakeCheck("bending", "M_Rd,min", "6.1", r.M_Rd_min, demand, "kNm");

  // 9.2.1.1(1) (9.1N): A_s,min = max(0.26·f_ctm/f_yk·b_t·d; 0.0013·b_t·d);
  // 9.2.1.1(3): either area at most 0.04·A_c.
  const BendingSection& s = r.section;
  r.f_ctm = ws.f_ctm;
  r.f_yk = ws.f_yk;
  r.b_t = TensionZoneWidth(ws, s, r.hogging);
  r.A_c = ws.A_c;
  r.A_s_min = std::max(0.26 * ws.f_ctm / ws.f_yk * r.b_t * s.d, 0.0013 * r.b_t * s.d);
  r.A_s_max = 0.04 * ws.A_c;
  r.minimum = MakeCheck("bending", "A_s,min", "9.2.1.1(1)", r.A_s_min, s.A_s, "mm²");
  r.maximum = MakeCheck("bending", "A_s,max", "9.2.1.1(3)", s.A_s, r.A_s_max, "mm²");
  r.compressionBars = s.A_s2 > 0;
  r.maximumCompression = MakeCheck("bending", "A'_s,max", "9.2.1.1(3)", s.A_s2, r.A_s_max, "mm²");
  return r;
}
