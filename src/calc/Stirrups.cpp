#include "calc/Stirrups.h"

#include <cmath>
#include <string>

#include "calc/ShearWidth.h"

namespace {

constexpr double kPi = 3.14159265;
constexpr double kMaxSpacing = 600;  // mm
constexpr int kEnvelopeWalkLimit = 11;

}  // namespace

Acw CoefficientAcw(double sigma_cp, double f_ck, double gamma_c) {
  const double f_cd = f_ck / gamma_c;
  if (sigma_cp >= 0 && sigma_cp <= 0.25 * f_cd)
    return {sigma_cp * gamma_c / f_ck + 1, AcwRange::Low};
  if (sigma_cp > 0.25 * f_cd && sigma_cp <= 0.5 * f_cd) return {1.25, AcwRange::Middle};
  if (sigma_cp > 0.5 * f_cd && sigma_cp <= f_cd)
    return {(1 - sigma_cp * gamma_c / f_ck) * 2.5, AcwRange::High};
  // A chord stressed beyond f_cd has nothing left for the strut: the High
  // expression turns negative there, and a negative α_cw would make no sense.
  if (sigma_cp > f_cd)
    return {std::fmax((1 - sigma_cp * gamma_c / f_ck) * 2.5, 0), AcwRange::AboveLimit};
  // Axial tension gives the chord no benefit: the value without axial force.
  return {1, AcwRange::Tension};
}

double ChooseSpacing(double s_max) {
  const double s = std::floor(s_max / 10) * 10;
  return s > kMaxSpacing ? kMaxSpacing : s;
}

double SmallerSpacing(double a, double b) { return std::isnan(a) || a < b ? a : b; }

StirrupDetailing DetailingLimits(const CalcWorkspace& ws) {
  StirrupDetailing limits;
  // 9.2.2(6) (9.6N) with vertical stirrups (α = 90°): s_l,max = 0.75·d.
  limits.s_l_max = 0.75 * ws.d;
  // 9.2.2(5) (9.5N) with the stirrups' own steel; ρ_w = A_sw/(s·b_w).
  limits.rho_w_min = 0.08 * std::sqrt(ws.f_ck) / ws.f_ywk;
  const double A_sw = ws.n_legs * ws.phi_w * ws.phi_w * kPi * 0.25;
  limits.s_rho = A_sw / (limits.rho_w_min * ShearWidth(ws));
  limits.s_det = ChooseSpacing(SmallerSpacing(limits.s_l_max, limits.s_rho));
  return limits;
}

StirrupRegion DesignRegion(const CalcWorkspace& ws, double V_Ed_reg, int number) {
  StirrupRegion r;
  r.V_Ed_reg = V_Ed_reg;
  r.b_shear = ShearWidth(ws);
  r.z = 0.9 * ws.d;
  r.nu_1 = 0.6 * (1 - ws.f_ck / 250);
  r.A_sw = ws.n_legs * ws.phi_w * ws.phi_w * kPi * 0.25;
  r.acw = CoefficientAcw(ws.sigma_cp, ws.f_ck, ws.gamma_c);
  // The strut crushes at V_Rd,max = α_cw·b_w·z·ν_1·f_cd·sin θ·cos θ (6.9), so
  // V_Ed = V_Rd,max at sin 2θ = 2·V_Ed/(α_cw·ν_1·f_cd·b_w·z); f_cd = f_ck/γ_c.
  const double f_cd = ws.f_ck / ws.gamma_c;
  const double sin2theta =
      2 * V_Ed_reg * 1000 / (r.acw.value * r.nu_1 * ws.f_ck / ws.gamma_c * r.b_shear * r.z);
  if (sin2theta > 1) {
    // Not even the steepest strut allowed, θ = 45° (6.2.3(2): cot θ ≥ 1),
    // carries V_Ed. The stirrups are designed at that angle, and the crushing
    // check below fails.
    r.strutCrushes = true;
    r.theta = kPi / 4;
    r.theta_deg = 45;
    r.cot_theta = 1;
    r.cot_theta_lim = 1;
  } else {
    r.theta = 0.5 * std::asin(sin2theta);
    r.theta_deg = r.theta * 180 / kPi;
    r.cot_theta = 1 / std::tan(r.theta);
    // The flattest strut that still carries V_Ed, but 6.2.3(2) allows none
    // flatter than cot θ = 2.5; an angle that is not a number takes 2.5.
    r.cot_theta_lim = r.cot_theta < 2.5 ? r.cot_theta : 2.5;
  }
  // 6.2.3(3) (6.9) with α = 90°: 1/(cot θ + tan θ) = sin θ·cos θ, kN.
  r.V_Rd_max = r.acw.value * r.b_shear * r.z * r.nu_1 * f_cd /
               (r.cot_theta_lim + 1 / r.cot_theta_lim) / 1000;
  // For 1 ≤ cot θ < 2.5, V_Rd,max equals V_Ed by construction, up to the last bits.
  const std::string region = std::to_string(number);
  r.crushing =
      MakeCheck("stirrups", "V_Rd,max " + region, "6.2.3(3)", V_Ed_reg, r.V_Rd_max, "kN", 1e-9);

  // (6.8) solved for the stirrups that carry V_Ed.
  r.Asw_s = V_Ed_reg * 1000 / (r.z * ws.f_ywk / ws.gamma_s * r.cot_theta_lim);
  r.s_max = r.A_sw / r.Asw_s;
  r.detailing = DetailingLimits(ws);
  r.s_limit = SmallerSpacing(
      SmallerSpacing(SmallerSpacing(r.s_max, r.detailing.s_l_max), r.detailing.s_rho), kMaxSpacing);
  r.s_stirrup = ChooseSpacing(r.s_limit);
  // 6.2.3(3) (6.8)
  r.V_Rds = r.A_sw / r.s_stirrup * r.z * ws.f_ywk / ws.gamma_s * r.cot_theta_lim / 1000;
  // A spacing that rounds down to 0 mm cannot be built: such stirrups resist nothing.
  r.stirrups = MakeCheck("stirrups", "V_Rd,s " + region, "6.2.3(3)", V_Ed_reg,
                         r.s_stirrup > 0 ? r.V_Rds : 0, "kN");
  return r;
}

DesignShears DesignShearsOf(const ShearPoints& shearV) {
  DesignShears shears;
  // The sign of a shear force is a convention: the stirrups carry its magnitude.
  double largest = 0;
  for (int j = kShearPoints - 1; j >= 0; --j) {
    const double magnitude = std::fabs(shearV[j]);
    if (magnitude > largest) largest = magnitude;
    shears.V[j] = std::isnan(shearV[j]) ? shearV[j] : largest;
    if (shears.V[j] != shearV[j] && !std::isnan(shearV[j])) shears.differs = true;
    if (shearV[j] < 0) shears.negative = true;
  }
  return shears;
}

StirrupDesign ComputeStirrups(const CalcWorkspace& ws) {
  StirrupDesign design;
  design.regionCount = 1;
  const auto append = [&design](double x, double v) {
    design.envelopeX[design.envelopeCount] = x;
    design.envelopeV[design.envelopeCount] = v;
    ++design.envelopeCount;
  };

  design.shears = DesignShearsOf(ws.shearV);
  const ShearPoints& V = design.shears.V;
  StirrupRegion region;
  for (;;) {
    region = DesignRegion(ws, V[design.pointIndex], design.count + 1);
    design.regions[design.count++] = region;
    design.V_Rds = region.V_Rds;
    // Where what V_Ed needs is no closer than the detailing allows, the
    // regions end: the shear only falls from here, so every later region
    // would repeat this spacing.
    if (std::floor(region.s_max / 10) * 10 >= region.detailing.s_det) break;
    // A region holds at least its own first point. An undefined shear would
    // not even hold that and would start the same region forever, so it is
    // the last region.
    if (!(region.V_Ed_reg >= 0)) break;

    // Every region adds at least one envelope point, so the walk limit of
    // eleven points ends the regions after six at most; the point index never
    // runs ahead of the envelope count, so it stays inside the diagram.
    const double kept = 0.75 * region.V_Ed_reg;
    bool walkEnded = false;
    while (V[design.pointIndex] >= kept) {
      append(ws.shearX[design.pointIndex], region.V_Rds);
      ++design.pointIndex;
      if (design.envelopeCount >= kEnvelopeWalkLimit || design.pointIndex >= kShearPoints) {
        walkEnded = true;
        break;
      }
    }
    if (walkEnded) break;

    design.regionSpacing[design.regionCount] = region.s_stirrup;
    design.regionVRds[design.regionCount] = region.V_Rds;
    ++design.regionCount;
    // The envelope steps vertically where the next region starts.
    append(ws.shearX[design.pointIndex], region.V_Rds);
  }

  design.regionSpacing[design.regionCount] = region.s_stirrup;
  design.regionVRds[design.regionCount] = region.V_Rds;
  // The last region reaches the end of the beam; the envelope closes with a
  // drop to 0.01 kN rather than 0, which the plot would take for an unused entry.
  const double xLast = ws.shearX[kShearPoints - 1];
  const double xFrom = design.pointIndex < kShearPoints ? ws.shearX[design.pointIndex] : xLast;
  const int at = design.envelopeCount;
  design.envelopeX[at] = xFrom;
  design.envelopeV[at] = region.V_Rds;
  design.envelopeX[at + 1] = xLast;
  design.envelopeV[at + 1] = region.V_Rds;
  design.envelopeX[at + 2] = xLast;
  design.envelopeV[at + 2] = 0.01;
  return design;
}
