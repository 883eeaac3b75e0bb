// Shear envelope and stirrups: the shear diagram cut into regions, a stirrup
// spacing for each region from its largest shear (variable strut angle), and
// the stepped resistance envelope that the plot draws.
#pragma once

#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"

// Which expression gave α_cw. The last two are our own choices for an axial
// stress outside 0 … f_ck/γ_c, where the code gives no value.
enum class AcwRange {
  Low,         // 0 ≤ σ_cp ≤ 0.25·f_ck/γ_c
  Middle,      // 0.25·f_ck/γ_c < σ_cp ≤ 0.5·f_ck/γ_c
  High,        // 0.5·f_ck/γ_c < σ_cp ≤ f_ck/γ_c
  Tension,     // σ_cp < 0 (or not a number): α_cw = 1
  AboveLimit,  // σ_cp > f_ck/γ_c: the High expression, but not below 0
};

struct Acw {
  double value = 1;
  AcwRange range = AcwRange::Low;
};

Acw CoefficientAcw(double sigma_cp, double f_ck, double gamma_c);

// The detailing limits of the stirrup spacing (mm), the same in every region.
struct StirrupDetailing {
  double s_l_max = 0;    // 9.2.2(6): 0.75·d
  double rho_w_min = 0;  // 9.2.2(5): 0.08·√f_ck/f_ywk
  double s_rho = 0;      // A_sw/(ρ_w,min·b_w), the widest spacing that keeps ρ_w,min
  double s_det = 0;      // min(s_l_max, s_rho, 600) rounded down to whole 10 mm
};

StirrupDetailing DetailingLimits(const CalcWorkspace& ws);

// The values of one region (mm, MPa, kN; theta in rad).
struct StirrupRegion {
  double V_Ed_reg = 0;
  double b_shear = 0;
  double z = 0;
  double nu_1 = 0;
  double A_sw = 0;
  Acw acw;
  double theta = 0, theta_deg = 0;
  double cot_theta = 0, cot_theta_lim = 0;
  bool strutCrushes = false;  // no angle lets the strut carry V_Ed: θ = 45° is taken
  double V_Rd_max = 0;        // strut resistance at the angle taken
  double Asw_s = 0;
  double s_max = 0;  // what V_Ed needs, (6.8)
  StirrupDetailing detailing;
  double s_limit = 0;  // the smallest of s_max, the detailing limits and 600
  double s_stirrup = 0;
  double V_Rds = 0;
  CheckRecord crushing;  // V_Ed ≤ V_Rd,max
  CheckRecord stirrups;  // V_Ed ≤ V_Rd,s
};

// Rounded down to whole 10 mm, and never more than 600 mm.
double ChooseSpacing(double s_max);

// The smaller of two spacings; one that is not a number stays one, so the
// report shows it rather than a limit that would hide it.
double SmallerSpacing(double a, double b);

// The stirrups of region `number` (1-based, it names the region's checks).
StirrupRegion DesignRegion(const CalcWorkspace& ws, double V_Ed_reg, int number = 1);

// The shear each point is designed for: the largest magnitude from that point
// to the end of the diagram, so that a region carries the largest shear it
// covers. An ordinate that is not a number stays one.
struct DesignShears {
  ShearPoints V{};        // kN
  bool differs = false;   // the diagram is not a non-increasing one
  bool negative = false;  // it holds negative ordinates, taken by magnitude
};

DesignShears DesignShearsOf(const ShearPoints& shearV);

struct StirrupDesign {
  int count = 0;  // regions designed, at most 6; 0: the beam has no stirrups
  std::array<StirrupRegion, 10> regions{};
  DesignShears shears;

  // The regions as the plot and the closing rows show them.
  double V_Rds = 0;                        // resistance of the last region's stirrups, kN
  int regionCount = 0;                     // 1-based; the number of regions
  int pointIndex = 0;                      // diagram point where the last region starts, 0 … 11
  int envelopeCount = 0;                   // envelope points before the closing three
  std::array<double, 11> regionSpacing{};  // mm, entries 1 … regionCount
  std::array<double, 11> regionVRds{};     // kN, entries 1 … regionCount
  std::array<double, 21> envelopeX{};      // m
  std::array<double, 21> envelopeV{};      // kN; 0 marks an unused entry
};

// Designs every region, and the stepped resistance envelope over them.
StirrupDesign ComputeStirrups(const CalcWorkspace& ws);
