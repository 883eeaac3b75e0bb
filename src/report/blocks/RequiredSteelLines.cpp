#include "report/blocks/RequiredSteelLines.h"

#include "report/NumberFormat.h"
#include "report/ReportWriter.h"

namespace required {

void Down(ReportWriter& p, int lines) {
  for (int i = 0; i < lines; ++i) p.NextLine();
  p.runX = p.leftMargin;
}

void Text(ReportWriter& p, const Pieces& r, std::string_view weight) {
  ::Text(p, p.runX, p.lineY, r, weight);
}

void Value(ReportWriter& p, const Pieces& r, double value, const char* format,
           std::string_view weight) {
  ::Value(p, p.runX, p.lineY, r, value, format, weight);
}

std::string FormulaConstant(double value) {
  std::string text = FormatValue("%g", value);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string EtaTimes(const RequiredSteelResult& r) {
  return r.eta != 1 ? FormulaConstant(r.eta) + "×" : std::string();
}

void PrintCaseHeader(ReportWriter& p, const RequiredSteelResult& r, std::string_view title) {
  Down(p, 2);
  Text(p, {Txt(title)}, kBold);
  Down(p, 2);
  Text(p, {Txt("EELDUSED: "), Sub(" ")});
  Down(p, 1);
  Value(p, {Txt("Arvutuslik paindempment M "), Sub("Ed")}, r.M_Ed, " = %3.2llf kNm");
  Down(p, 1);
  Value(p, {Txt("Tõmbearmatuuri kasuskõrgus d ")}, r.d, " = %3.2llf mm");
  Down(p, 1);
  Value(p, {Txt("Survearmatuuri kasuskõrgus d' ")}, r.d2, " = %3.2llf mm");
  Down(p, 1);
  Value(p, {Txt("Tõmbearmatuuri valitud pindala A "), Sub("s ")}, r.A_s, " = %3.2llf mm²");
  Down(p, 1);
  Value(p, {Txt("Survearmatuuri valitud pindala A' "), Sub("s ")}, r.A_s2, " = %3.2llf mm²");
  Down(p, 1);
  Value(p, {GrkText("x "), Sub("bal ")}, r.xi_lim, " = %1.2lf ");
  Down(p, 1);
  Text(p, {Txt("K "), Sub("bal "), Txt(" = ")});
  Text(p, {GrkText("a "), Sub("cc "), Txt(" / ")});
  const std::string lambda = FormulaConstant(r.lambda);
  const std::string half = FormulaConstant(r.lambda / 2);
  const std::string factors = "× " + EtaTimes(r) + lambda + "×(1 - " + half + "× ";
  Text(p, {GrkText("g "), Sub("c "), Txt(factors)});
  Text(p, {GrkText("x "), Sub("bal "), Txt(")×")});
  Text(p, {GrkText("x "), Sub("bal "), Txt(" = ")});
  Value(p, {}, r.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, r.gamma_c, "%1.2lf");
  const std::string numbers = "×" + EtaTimes(r) + lambda + "×(1-" + half + "×";
  Value(p, {Txt(numbers)}, r.xi_lim, "%1.2lf");
  Value(p, {Txt(")×")}, r.xi_lim, "%1.2lf ");
  Value(p, {Txt(" = ")}, r.K_bal, "%1.3lf ");
}

void PrintYieldLimit(ReportWriter& p, const RequiredSteelResult& r) {
  Text(p, {Txt("Survearmatuuri voolavuse piir d "), Sub("piir "), Txt(" = ")});
  Text(p, {GrkText("x "), Sub("bal "), Txt("×(1-f ")});
  Text(p, {Sub("yk,a "), Txt(" / ("), GrkText("g")});
  Text(p, {Sub("a "), Txt("×E "), Sub("a ")});
  const std::string eps_cu = FormulaConstant(r.eps_cu);
  const std::string strain = "×" + eps_cu + "))";
  Text(p, {Txt(strain), Txt(" = ")});
  Value(p, {}, r.xi_lim, "%1.2lf");
  Value(p, {Txt("×(1 - ")}, r.f_yk, "%3.0lf");
  Value(p, {Txt(" / ")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt("×")}, r.E_s, "%4.0lf");
  const std::string strainEquals = strain + " = ";
  Value(p, {Txt(strainEquals)}, r.d_piir, "%1.3lf");
}

void PrintYieldTest(ReportWriter& p, const RequiredSteelResult& r) {
  const bool yields = r.compressionYields;
  Value(p, {Txt("d' / d "), Txt("=")}, r.d2 / r.d, "%1.3lf");
  Value(p, {Txt(yields ? "<= d " : "> d "), Sub("piir "), Txt("=")}, r.d_piir, "%1.3lf");
  p.runX += 20;
  Text(p, {Txt(yields ? "Survearmatuur voolab! " : "Survearmatuur ei voola! ")});
}

void PrintCompressionAreaTitle(ReportWriter& p) {
  Text(p, {Txt("Survearmatuuri vajalik pindala A' "), Sub("s ")});
}

void PrintYieldingCompressionArea(ReportWriter& p, const RequiredSteelResult& r) {
  Text(p, {Txt("A' "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("(M "), Sub("Ed "), Txt(" - M ")});
  Text(p, {Sub("bal "), Txt(")× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  Text(p, {Txt("×(d-d'))"), Txt(" = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, r.M_Ed, "%3.1lf");
  Value(p, {Txt(" - ")}, r.M_bal, "%3.1lf");
  Value(p, {Txt(")×")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, r.f_yk, "%3.0lf");
  Value(p, {Txt("×(")}, r.d, "%1.3lf");
  Value(p, {Txt("-")}, r.d2, "%1.3lf ))");
  Value(p, {Txt(" = ")}, r.A_s2_req, "%3.1lf mm²");
}

void PrintCompressionStress(ReportWriter& p, const RequiredSteelResult& r) {
  Value(p, {Txt("Survearmatuuri pinge"), GrkText(" s "), Sub("sc,a ")}, r.sigma_sc,
        " = %3.1lf MPa");
}

void PrintElasticCompressionArea(ReportWriter& p, const RequiredSteelResult& r) {
  Text(p, {Txt("A' "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("(M "), Sub("Ed "), Txt(" - M ")});
  Text(p, {Sub("bal "), Txt(")")});
  Text(p, {GrkText(" / (s "), Sub("sc,a ")});
  Text(p, {Txt("×(d-d'))"), Txt(" = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, r.M_Ed, "%3.1lf");
  Value(p, {Txt(" - ")}, r.M_bal, "%3.1lf)");
  Value(p, {Txt(" / (")}, r.sigma_sc, "%3.0lf");
  Value(p, {Txt("×(")}, r.d, "%1.3lf");
  Value(p, {Txt("-")}, r.d2, "%1.3lf ))");
  Value(p, {Txt(" = ")}, r.A_s2_req, "%3.1lf mm²");
}

void PrintTensionAreaTitle(ReportWriter& p) {
  Text(p, {Txt("Tõmbearmatuuri vajalik pindala A "), Sub("s ")});
}

void PrintAreaVerdict(ReportWriter& p, const CheckRecord& check, bool compression,
                      std::string_view passWeight) {
  const double chosen = check.R_d;
  const double needed = check.E_d;
  const std::string_view symbol = compression ? "A' " : "A ";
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
}

}  // namespace required
