/*
 * Shared line printers for the required-reinforcement cases, plus helpers that turn stress-block
 * constants into decimal-comma text. Each printer takes its values from a RequiredSteelResult and
 * its wording from flags the calculation set, such as compressionYields or a CheckRecord's passed,
 * so nothing is compared here. Callers place each line with Down before calling a printer.
 */
#include "report/blocks/RequiredSteelLines.h"

#include "report/NumberFormat.h"
#include "report/ReportWriter.h"

namespace required {

// Resets runX after advancing, so Down(p, 0) only returns to the margin without starting a new
// line.
void Down(ReportWriter& p, int lines) {
  for (int i = 0; i < lines; ++i) p.NextLine();
  p.runX = p.leftMargin;
}

// Formats with %g, which drops trailing zeros and keeps six significant digits, then turns every
// point into a comma: 0.0035 gives "0,0035" and 0.4 gives "0,4".
std::string FormulaConstant(double value) {
  std::string text = FormatValue("%g", value);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// Compares eta with exactly 1, so a computed value such as 0.9999 still prints as a factor,
// "0,9999×".
std::string EtaTimes(const RequiredSteelResult& r) {
  return r.eta != 1 ? FormulaConstant(r.eta) + "×" : std::string();
}

// Every case opens with this header. It lists the moment, the depths and the chosen areas, then
// derives K_bal from ξ_bal, first in symbols and then in numbers.
void PrintCaseHeader(ReportWriter& p, const RequiredSteelResult& r, std::string_view title) {
  Down(p, 2);
  BlockLine(p, p.runX, kBold).T(title);
  Down(p, 2);
  BlockLine(p, p.runX).T("EELDUSED: ").Sub(" ");
  Down(p, 1);
  BlockLine(p, p.runX).T("Arvutuslik paindempment M ").Sub("Ed").Val(r.M_Ed, " = %3.2llf kNm");
  Down(p, 1);
  BlockLine(p, p.runX).T("Tõmbearmatuuri kasuskõrgus d ").Val(r.d, " = %3.2llf mm");
  Down(p, 1);
  BlockLine(p, p.runX).T("Survearmatuuri kasuskõrgus d' ").Val(r.d2, " = %3.2llf mm");
  Down(p, 1);
  BlockLine(p, p.runX)
      .T("Tõmbearmatuuri valitud pindala A ")
      .Sub("s ")
      .Val(r.A_s, " = %3.2llf mm²");
  Down(p, 1);
  BlockLine(p, p.runX)
      .T("Survearmatuuri valitud pindala A' ")
      .Sub("s ")
      .Val(r.A_s2, " = %3.2llf mm²");
  Down(p, 1);
  BlockLine(p, p.runX).Sym("x ").Sub("bal ").Val(r.xi_lim, " = %1.2lf ");
  Down(p, 1);
  // lambda and lambda/2 are formatted once and shared by the symbolic and numeric K_bal lines,
  // which differ only in spacing; for example, lambda 0.8 yields "0,8×(1 - 0,4× ".
  const std::string lambda = FormulaConstant(r.lambda);
  const std::string half = FormulaConstant(r.lambda / 2);
  const std::string factors = "× " + EtaTimes(r) + lambda + "×(1 - " + half + "× ";
  BlockLine(p, p.runX)
      .T("K ")
      .Sub("bal ")
      .T(" = ")
      .Sym("a ")
      .Sub("cc ")
      .T(" / ")
      .Sym("g ")
      .Sub("c ")
      .T(factors)
      .Sym("x ")
      .Sub("bal ")
      .T(")×")
      .Sym("x ")
      .Sub("bal ")
      .T(" = ");
  const std::string numbers = "×" + EtaTimes(r) + lambda + "×(1-" + half + "×";
  BlockLine(p, p.runX)
      .Val(r.alpha_cc, "%1.2lf")
      .T(" / ")
      .Val(r.gamma_c, "%1.2lf")
      .T(numbers)
      .Val(r.xi_lim, "%1.2lf")
      .T(")×")
      .Val(r.xi_lim, "%1.2lf ")
      .T(" = ")
      .Val(r.K_bal, "%1.3lf ");
}

// Prints d_piir = ξ_bal·(1 − f_yk/(γ_s·E_s·ε_cu)), the ratio at or below which PrintYieldTest
// reports yielding. ε_cu is shown with a decimal comma, for example "0,0035".
void PrintYieldLimit(ReportWriter& p, const RequiredSteelResult& r) {
  const std::string eps_cu = FormulaConstant(r.eps_cu);
  const std::string strain = "×" + eps_cu + "))";
  const std::string strainEquals = strain + " = ";
  BlockLine(p, p.runX)
      .T("Survearmatuuri voolavuse piir d ")
      .Sub("piir ")
      .T(" = ")
      .Sym("x ")
      .Sub("bal ")
      .T("×(1-f ")
      .Sub("yk,a ")
      .T(" / (")
      .Sym("g")
      .Sub("a ")
      .T("×E ")
      .Sub("a ")
      .T(strain)
      .T(" = ")
      .Val(r.xi_lim, "%1.2lf")
      .T("×(1 - ")
      .Val(r.f_yk, "%3.0lf")
      .T(" / ")
      .Val(r.gamma_s, "%1.2lf")
      .T("×")
      .Val(r.E_s, "%4.0lf")
      .T(strainEquals)
      .Val(r.d_piir, "%1.3lf");
}

// The ratio d'/d is computed here from d2 and d. The <= or > sign and the verdict follow
// compressionYields, which must agree with that ratio.
void PrintYieldTest(ReportWriter& p, const RequiredSteelResult& r) {
  const bool yields = r.compressionYields;
  BlockLine(p, p.runX)
      .T("d' / d ")
      .T("=")
      .Val(r.d2 / r.d, "%1.3lf")
      .T(yields ? "<= d " : "> d ")
      .Sub("piir ")
      .T("=")
      .Val(r.d_piir, "%1.3lf");
  p.runX += 20;
  BlockLine(p, p.runX).T(yields ? "Survearmatuur voolab! " : "Survearmatuur ei voola! ");
}

void PrintCompressionAreaTitle(ReportWriter& p) {
  BlockLine(p, p.runX).T("Survearmatuuri vajalik pindala A' ").Sub("s ");
}

// With yielding compression bars, the excess moment M_Ed − M_bal is carried at f_yk/γ_s over the
// lever d − d'.
void PrintYieldingCompressionArea(ReportWriter& p, const RequiredSteelResult& r) {
  BlockLine(p, p.runX)
      .T("A' ")
      .Sub("s ")
      .T(" = ")
      .T("(M ")
      .Sub("Ed ")
      .T(" - M ")
      .Sub("bal ")
      .T(")× ")
      .Sym("g")
      .Sub("a ")
      .T(" / (f ")
      .Sub("yk,a ")
      .T("×(d-d'))")
      .T(" = ")
      .T("10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_Ed, "%3.1lf")
      .T(" - ")
      .Val(r.M_bal, "%3.1lf")
      .T(")×")
      .Val(r.gamma_s, "%1.2lf")
      .T(" / (")
      .Val(r.f_yk, "%3.0lf")
      .T("×(")
      .Val(r.d, "%1.3lf")
      .T("-")
      .Val(r.d2, "%1.3lf ))")
      .T(" = ")
      .Val(r.A_s2_req, "%3.1lf mm²");
}

void PrintCompressionStress(ReportWriter& p, const RequiredSteelResult& r) {
  BlockLine(p, p.runX)
      .T("Survearmatuuri pinge")
      .Sym(" s ")
      .Sub("sc,a ")
      .Val(r.sigma_sc, " = %3.1lf MPa");
}

// Same as the yielding area, but with σ_sc in place of f_yk/γ_s, so γ_a does not appear.
void PrintElasticCompressionArea(ReportWriter& p, const RequiredSteelResult& r) {
  BlockLine(p, p.runX)
      .T("A' ")
      .Sub("s ")
      .T(" = ")
      .T("(M ")
      .Sub("Ed ")
      .T(" - M ")
      .Sub("bal ")
      .T(")")
      .Sym(" / (s ")
      .Sub("sc,a ")
      .T("×(d-d'))")
      .T(" = ")
      .T("10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_Ed, "%3.1lf")
      .T(" - ")
      .Val(r.M_bal, "%3.1lf)")
      .T(" / (")
      .Val(r.sigma_sc, "%3.0lf")
      .T("×(")
      .Val(r.d, "%1.3lf")
      .T("-")
      .Val(r.d2, "%1.3lf ))")
      .T(" = ")
      .Val(r.A_s2_req, "%3.1lf mm²");
}

void PrintTensionAreaTitle(ReportWriter& p) {
  BlockLine(p, p.runX).T("Tõmbearmatuuri vajalik pindala A ").Sub("s ");
}

// CheckRow receives the pass state so that a failing row can be marked. On a pass the relation
// reads '>' and the value weight is passWeight. On a failure it reads '<' and the weight is always
// bold, set just before Verdict.
void PrintAreaVerdict(ReportWriter& p, const CheckRecord& check, bool compression,
                      std::string_view passWeight) {
  const bool ok = check.passed;
  BlockLine line = BlockLine::CheckRow(p, p.runX, ok);
  line.T(compression ? "A' " : "A ").Sub("s,valik ").T(" = ").Val(check.R_d, "%3.1f mm²");
  if (ok)
    line.T(compression ? "  >  A' " : "  >  A ");
  else
    line.T(compression ? " <  A' " : " <  A ");
  line.Sub(" s,vaja")
      .T(" = ")
      .Val(check.E_d, "%3.1lf mm²")
      .Weight(ok ? passWeight : kBold)
      .Verdict(ok);
}

}  // namespace required
