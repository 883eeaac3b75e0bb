/*
 * Builds ultimate-limit-state materials from the workspace, then evaluates a strain state for a
 * neutral-axis depth by summing the stress block's force over the section's bands and each bar
 * layer's bounded force into N and M about the centroid. A parameter t in [0, 1] maps
 * monotonically to that depth, so bisection on t finds the state with a given axial force.
 */
#include "calc/StrainCompatibility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double BoundedStress(double eps, const SectionMaterials& m) {
  const double sigma = eps * m.E_s;
  // Clipping to ±f_yd also turns the infinite strains of x = 0 into finite stresses.
  if (sigma > m.f_yd) return m.f_yd;
  if (sigma < -m.f_yd) return -m.f_yd;
  return sigma;
}

}  // namespace

SectionMaterials MaterialsOf(const CalcWorkspace& ws) {
  SectionMaterials m;
  m.f_cd = ws.alpha_cc * ws.f_ck / ws.gamma_c;  // 3.1.6(1) (3.15)
  m.eta = ws.eta;
  m.lambda = ws.lambda;
  m.eps_cu = ws.eps_cu;
  // Table 3.1: ε_c2 = 2.0‰, above C50/60 2.0 + 0.085·(f_ck − 50)^0.53 ‰.
  m.eps_c2 = ws.f_ck > 50 ? (2.0 + 0.085 * std::pow(ws.f_ck - 50, 0.53)) / 1000 : 0.002;
  m.E_s = ws.E_s;
  m.f_yd = ws.f_yk / ws.gamma_s;
  return m;
}

double StrainAt(const SectionMaterials& m, double h, double x, double depth) {
  // At x = 0, depths below the face tend to −∞, depths above it to +∞, and the face itself keeps
  // ε_cu.
  if (x == 0) return depth > 0 ? -kInf : depth < 0 ? kInf : m.eps_cu;
  if (x == kInf) return m.eps_c2;
  // For example, x = 200, depth 500 and ε_cu = 0.0035 give (200 − 500)·0.0035/200 = −0.00525.
  if (x <= h) return (x - depth) * m.eps_cu / x;
  // The whole section compressed: the plane turns about ε_c2 at this depth.
  const double pivot = (1 - m.eps_c2 / m.eps_cu) * h;
  return m.eps_c2 * (x - depth) / (x - pivot);
}

StrainState StateAtDepth(const BendingSection& s, const SectionMaterials& m, double x) {
  StrainState st;
  st.x = x;
  st.blockDepth = std::min(m.lambda * x, s.h);
  // The block over the bands it reaches: its area and first moment.
  double area = 0, moment = 0;
  for (const ConcreteBand& band : s.bands) {
    // A band below the block gets a depth of 0 and is skipped; the block's depth within a band is
    // clipped to the band's height.
    const double depth = std::clamp(st.blockDepth - band.top, 0.0, band.bottom - band.top);
    if (!(depth > 0)) continue;
    area += band.width * depth;
    moment += band.width * depth * (band.top + depth / 2);
  }
  st.F_c = m.eta * m.f_cd * area / 1000;
  st.z_c = area > 0 ? moment / area : 0;
  st.N = st.F_c;
  double M = st.F_c * (s.centroid - st.z_c);
  double M_s = 0;
  for (const BarLayer& layer : s.layers) {
    LayerStrain ls;
    ls.strain = StrainAt(m, s.h, x, layer.depth);
    ls.stress = BoundedStress(ls.strain, m);
    ls.force = ls.stress * layer.area / 1000;
    st.N += ls.force;
    M += ls.force * (s.centroid - layer.depth);
    M_s += ls.force * (s.centroid - layer.depth);
    st.layers.push_back(ls);
  }
  // Forces in kN times levers in mm give kNmm.
  st.M = M / 1000;
  st.M_c = st.F_c * (s.centroid - st.z_c) / 1000;
  st.M_s = M_s / 1000;
  return st;
}

double NeutralAxisAt(double t, double h) {
  // x rises linearly to h at t = ½, then as h/(2(1 − t)): t = 0.75 gives x = 2h.
  if (t <= 0.5) return 2 * t * h;
  if (t >= 1) return kInf;
  return h / (2 * (1 - t));
}

StrainState StateAt(const BendingSection& s, const SectionMaterials& m, double t) {
  return StateAtDepth(s, m, NeutralAxisAt(t, s.h));
}

std::optional<double> ParameterForAxialForce(const BendingSection& s, const SectionMaterials& m,
                                             double N_Ed) {
  // The axial force rises from pure tension to uniform compression; a force
  // outside that range, or one that is not a number, has no state.
  const auto N = [&](double t) { return StateAt(s, m, t).N; };
  if (!(N(0) <= N_Ed && N_Ed <= N(1))) return std::nullopt;
  double lo = 0, hi = 1;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if (N(mid) > N_Ed)
      hi = mid;
    else
      lo = mid;
  }
  return 0.5 * (lo + hi);
}

std::optional<StrainState> SolveForAxialForce(const BendingSection& s, const SectionMaterials& m,
                                              double N_Ed) {
  const std::optional<double> t = ParameterForAxialForce(s, m, N_Ed);
  if (!t) return std::nullopt;
  return StateAt(s, m, *t);
}
