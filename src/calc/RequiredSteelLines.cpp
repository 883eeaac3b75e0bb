/*
 * Draws the Estonian report rows of the required-reinforcement design. Each Print function writes
 * a formula first in symbols and then with the workspace's numbers, starting at the pass's run
 * position, and records the result or check it shows. Down starts a new row, so callers interleave
 * it with the Print functions. The helpers recompute design quantities with the fixed stress-block
 * constants that the printed formulas show.
 */
#include "calc/RequiredSteelLines.h"

#include <cmath>

#include "report/ReportPass.h"

namespace required {

// Each NextLine moves one line down, and runX returns to the left margin once all lines are done,
// so the next piece opens a fresh row.
void Down(ReportPass& p, int lines) {
  for (int i = 0; i < lines; ++i) p.NextLine();
  p.runX = p.leftMargin;
}

void Text(ReportPass& p, const Pieces& r, std::string_view weight) {
  ::Text(p, p.runX, p.lineY, r, weight);
}

void Value(ReportPass& p, const Pieces& r, double value, const char* format,
           std::string_view weight) {
  ::Value(p, p.runX, p.lineY, r, value, format, weight);
}

// A d2/d exactly equal to the stored d_piir counts as yielding.
bool CompressionSteelYields(const CalcWorkspace& ws) { return ws.d2 / ws.d <= ws.d_piir; }

// 0.8 and 0.4 stand fixed for λ and λ/2, as in the printed "0,8" and "0,4". With α_cc = 1, γ_c =
// 1.5 and ξ = 0.45 this gives 0.667·0.8·0.45·0.82 ≈ 0.197.
double BalancedCoefficient(const CalcWorkspace& ws) {
  return (ws.alpha_cc / ws.gamma_c) * 0.8 * ws.xi_lim * (1 - 0.4 * ws.xi_lim);
}

// ε_cu is fixed at 0.0035, as printed. With f_yk = 500, γ_s = 1.15, E_s = 200000 and ξ = 0.45 this
// gives (1 − 0.621)·0.45 ≈ 0.171.
double YieldLimitRatio(const CalcWorkspace& ws) {
  return (1 - ws.f_yk / (ws.gamma_s * ws.E_s * 0.0035)) * ws.xi_lim;
}

// x_bal is cut to whole millimetres first. With d = 450 and ξ = 0.45, x_bal is 202 rather than
// 202.5; then d2 = 50 gives ε = 152·0.0035/202 ≈ 0.00263.
double BalancedCompressionStress(const CalcWorkspace& ws) {
  const double x_bal = std::trunc(ws.xi_lim * ws.d);
  const double eps_sc = (x_bal - ws.d2) * 0.0035 / x_bal;
  return ws.E_s * eps_sc;
}

// The value printed and recorded is the stored ws.K_bal, not a fresh product of the factors shown
// beside it.
void PrintCaseHeader(ReportPass& p, std::string_view title) {
  const CalcWorkspace& ws = p.ws;
  Down(p, 2);
  Text(p, {Txt(title)}, kBold);
  Down(p, 2);
  Text(p, {Txt("EELDUSED: "), Sub(" ")});
  Down(p, 1);
  Value(p, {Txt("Arvutuslik paindempment M "), Sub("Ed")}, ws.M_Ed, " = %3.2llf kNm");
  Down(p, 1);
  Value(p, {Txt("Tõmbearmatuuri kasuskõrgus d ")}, ws.d, " = %3.2llf mm");
  Down(p, 1);
  Value(p, {Txt("Survearmatuuri kasuskõrgus d' ")}, ws.d2, " = %3.2llf mm");
  Down(p, 1);
  Value(p, {Txt("Tõmbearmatuuri valitud pindala A "), Sub("s ")}, ws.A_s, " = %3.2llf mm²");
  Down(p, 1);
  Value(p, {Txt("Survearmatuuri valitud pindala A' "), Sub("s ")}, ws.A_s2, " = %3.2llf mm²");
  Down(p, 1);
  Value(p, {GrkText("x "), Sub("bal ")}, ws.xi_lim, " = %1.2lf ");
  Down(p, 1);
  Text(p, {Txt("K "), Sub("bal "), Txt(" = ")});
  Text(p, {GrkText("a "), Sub("cc "), Txt(" / ")});
  Text(p, {GrkText("g "), Sub("c "), Txt("× 0,8×(1 - 0,4× ")});
  Text(p, {GrkText("x "), Sub("bal "), Txt(")×")});
  Text(p, {GrkText("x "), Sub("bal "), Txt(" = ")});
  Value(p, {}, ws.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, ws.gamma_c, "%1.2lf");
  Value(p, {Txt("×0,8×(1-0,4×")}, ws.xi_lim, "%1.2lf");
  Value(p, {Txt(")×")}, ws.xi_lim, "%1.2lf ");
  Value(p, {Txt(" = ")}, ws.K_bal, "%1.3lf ");
  p.RecordResult("K_bal", ws.K_bal);
}

// Prints and records the stored ws.d_piir. It draws no line break, so the caller places it.
void PrintYieldLimit(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("Survearmatuuri voolavuse piir d "), Sub("piir "), Txt(" = ")});
  Text(p, {GrkText("x "), Sub("bal "), Txt("×(1-f ")});
  Text(p, {Sub("yk,a "), Txt(" / ("), GrkText("g")});
  Text(p, {Sub("a "), Txt("×E "), Sub("a ")});
  Text(p, {Txt("×0,0035))"), Txt(" = ")});
  Value(p, {}, ws.xi_lim, "%1.2lf");
  Value(p, {Txt("×(1 - ")}, ws.f_yk, "%3.0lf");
  Value(p, {Txt(" / ")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt("×")}, ws.E_s, "%4.0lf");
  Value(p, {Txt("×0,0035)) = ")}, ws.d_piir, "%1.3lf");
  p.RecordResult("d_piir", ws.d_piir);
}

// The words and the comparison sign follow the caller's verdict, not a new test here. runX moves
// 20 units right to leave a gap before the verdict.
void PrintYieldTest(ReportPass& p, bool yields) {
  const CalcWorkspace& ws = p.ws;
  Value(p, {Txt("d' / d "), Txt("=")}, ws.d2 / ws.d, "%1.3lf");
  Value(p, {Txt(yields ? "<= d " : "> d "), Sub("piir "), Txt("=")}, ws.d_piir, "%1.3lf");
  p.runX += 20;
  Text(p, {Txt(yields ? "Survearmatuur voolab! " : "Survearmatuur ei voola! ")});
}

void PrintCompressionAreaTitle(ReportPass& p) {
  Text(p, {Txt("Survearmatuuri vajalik pindala A' "), Sub("s ")});
}

// The leading "10⁶ ×" shows the kNm-to-Nmm conversion that the stored A_s2_req already includes.
void PrintYieldingCompressionArea(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("A' "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("(M "), Sub("Ed "), Txt(" - M ")});
  Text(p, {Sub("bal "), Txt(")× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  Text(p, {Txt("×(d-d'))"), Txt(" = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, ws.M_Ed, "%3.1lf");
  Value(p, {Txt(" - ")}, ws.M_bal, "%3.1lf");
  Value(p, {Txt(")×")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, ws.f_yk, "%3.0lf");
  Value(p, {Txt("×(")}, ws.d, "%1.3lf");
  Value(p, {Txt("-")}, ws.d2, "%1.3lf ))");
  Value(p, {Txt(" = ")}, ws.A_s2_req, "%3.1lf mm²");
  p.RecordResult("A_s2_req", ws.A_s2_req);
}

void PrintCompressionStress(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  Value(p, {Txt("Survearmatuuri pinge"), GrkText(" s "), Sub("sc,a ")}, ws.sigma_sc,
        " = %3.1lf MPa");
  p.RecordResult("sigma_sc", ws.sigma_sc);
}

// σ_sc replaces f_yk/γ_s in the divisor when the compression bars do not yield.
void PrintElasticCompressionArea(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("A' "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("(M "), Sub("Ed "), Txt(" - M ")});
  Text(p, {Sub("bal "), Txt(")")});
  Text(p, {GrkText(" / (s "), Sub("sc,a ")});
  Text(p, {Txt("×(d-d'))"), Txt(" = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, ws.M_Ed, "%3.1lf");
  Value(p, {Txt(" - ")}, ws.M_bal, "%3.1lf)");
  Value(p, {Txt(" / (")}, ws.sigma_sc, "%3.0lf");
  Value(p, {Txt("×(")}, ws.d, "%1.3lf");
  Value(p, {Txt("-")}, ws.d2, "%1.3lf ))");
  Value(p, {Txt(" = ")}, ws.A_s2_req, "%3.1lf mm²");
  p.RecordResult("A_s2_req", ws.A_s2_req);
}

void PrintTensionAreaTitle(ReportPass& p) {
  Text(p, {Txt("Tõmbearmatuuri vajalik pindala A "), Sub("s ")});
}

// Builds the same 6.1 check as the design, so the recorded verdict matches the printed comparison.
// A failing check turns the row red, and the colour is reset to black afterwards. passWeight
// styles only the passing remark; the failing remark is always bold.
void PrintAreaVerdict(ReportPass& p, bool compression, std::string_view passWeight) {
  const CalcWorkspace& ws = p.ws;
  const double chosen = compression ? ws.A_s2 : ws.A_s;
  const double needed = compression ? ws.A_s2_req : ws.A_s_req;
  const std::string_view symbol = compression ? "A' " : "A ";
  const CheckRecord check =
      MakeCheck("required", compression ? "A'_s,req" : "A_s,req", "6.1", needed, chosen, "mm²");
  const bool ok = check.passed;
  if (!ok) p.Canvas().SetTextColor(kRed);
  Value(p, {Txt(symbol), Sub("s,valik "), Txt(" = ")}, chosen, "%3.1f mm²", kBold);
  if (ok) {
    Value(p, {Txt(compression ? "  >  A' " : "  >  A "), Sub(" s,vaja"), Txt(" = ")}, needed,
          "%3.1lf mm²", kBold);
    Text(p, {Txt("        Korras!")}, passWeight);
  } else {
    Value(p, {Txt(compression ? " <  A' " : " <  A "), Sub(" s,vaja"), Txt(" = ")}, needed,
          "%3.1lf mm²", kBold);
    Text(p, {Txt("       Ei rahulda!")}, kBold);
  }
  p.Canvas().SetTextColor(kBlack);
  p.RecordCheck(check);
}

}  // namespace required
