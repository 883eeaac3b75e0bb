// The lines of the web case of the required reinforcement.
#include "report/ReportWriter.h"
#include "report/blocks/RequiredSteelLines.h"

using namespace required;

namespace {

void PrintBalancedMoment(ReportWriter& p, const RequiredSteelResult& r) {  // W1, W2, W3
  Text(p, {Txt("M "), Sub("bal "), Txt(" = ")});
  Text(p, {Txt("K "), Sub("bal "), Txt("×f ")});
  Text(p, {Sub("ck"), Txt("×t ")});
  const std::string plus = "×d² + " + EtaTimes(r);
  Text(p, {Sub("w "), Txt(plus)});
  Text(p, {GrkText("a "), Sub("cc"), Txt(" / ")});
  Text(p, {GrkText("g "), Sub("c"), Txt("×f ")});
  Text(p, {Sub("ck"), Txt("×t "), Sub("f")});
  Text(p, {Txt("×(b "), Sub("f"), Txt(" - t ")});
  Text(p, {Sub("w"), Txt(")×(d - 0,5×t "), Sub("f")});
  Text(p, {Txt(" )")});
  Down(p, 1);
  Value(p, {Txt("M "), Sub("bal "), Txt(" = (")}, r.K_bal, "%1.3lf");
  Value(p, {Txt("×")}, r.f_ck, "%3.0lf");
  Value(p, {Txt("×")}, r.b_w, "%3.1lf");
  Value(p, {Txt("×")}, r.d, "%3.1lf²");
  const std::string plusNumbers = "+" + EtaTimes(r);
  Value(p, {Txt(plusNumbers)}, r.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, r.gamma_c, "%1.1lf");
  Value(p, {Txt("×")}, r.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, r.h_f, "%3.1lf");
  Value(p, {Txt("×(")}, r.b_f, "%3.1lf");
  Value(p, {Txt("-")}, r.b_w, "%3.1lf");
  Value(p, {Txt(")×(")}, r.d, "%3.1lf");
  Value(p, {Txt("-0,5×")}, r.h_f, "%3.1lf))");
  Text(p, {Txt(" / 10 "), Sup("6 "), Txt(" = ")});
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 125;
  Value(p, {Txt(" = ")}, r.M_bal, "%3.1lf kNm ");
}

void PrintMomentDecision(ReportWriter& p, const RequiredSteelResult& r) {  // DW1, DW2
  const bool needed = r.compressionNeeded;
  Value(p, {Txt("M "), Sub("Ed ")}, r.M_Ed, " = %3.1lf ");
  if (needed)
    Value(p, {Txt(" >  M "), Sub("bal ")}, r.M_bal, " = %#.1lf ");
  else
    Value(p, {Txt(" < M "), Sub("bal ")}, r.M_bal, " = %3.1lf ");
  p.runX += 20;
  Text(p, {Txt(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!"), Txt(" ")});
}

// WA1 and WA2; compression bars that do not yield add their force at σ_sc,
// so the formula and its numbers then carry γ_a·σ_sc,a/f_yk,a as well.
void PrintBalancedZoneArea(ReportWriter& p, const RequiredSteelResult& r) {
  const bool yields = r.compressionYields;
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  const std::string depth = "{" + FormulaConstant(r.lambda) + "×";
  Text(p, {Txt(depth), GrkText("x "), Sub("bal ")});
  Text(p, {Txt("×d×t "), Sub("w ")});
  Text(p, {Txt(" + t "), Sub("f "), Txt("×(b ")});
  Text(p, {Sub("f "), Txt(" - t "), Sub("w ")});
  const std::string stress = ")} × " + EtaTimes(r);
  Text(p, {Txt(stress), GrkText("a "), Sub("cc ")});
  Text(p, {Txt(" / "), GrkText("g "), Sub("c ")});
  Text(p, {Txt("×f "), Sub("ck "), Txt("×")});
  Text(p, {GrkText("g "), Sub("a "), Txt(" / f ")});
  Text(p, {Sub("yk,a "), Txt(" + A'"), Sub("s ")});
  if (!yields) {
    Text(p, {Txt("×"), GrkText("g "), Sub("a ")});
    Text(p, {Txt("×"), GrkText("s "), Sub("sc,a ")});
    Text(p, {Txt(" / f "), Sub("yk,a ")});
  }
  Down(p, 1);
  const std::string depthNumbers = " = " + depth;
  Value(p, {Txt("A "), Sub("s "), Txt(depthNumbers)}, r.xi_lim, "%1.2lf");
  Value(p, {Txt("×")}, r.d, "%3.1lf");
  Value(p, {Txt("×")}, r.b_w, "%3.1lf");
  Value(p, {Txt(" + ")}, r.h_f, "%3.1lf");
  Value(p, {Txt("×(")}, r.b_f, "%3.1lf");
  Value(p, {Txt(" - ")}, r.b_w, "%3.1lf");
  const std::string stressNumbers = ")}×" + EtaTimes(r);
  Value(p, {Txt(stressNumbers)}, r.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, r.gamma_c, "%1.2lf");
  Value(p, {Txt("×")}, r.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt(" / ")}, r.f_yk, "%1.2lf");
  Value(p, {Txt(" + ")}, r.A_s2_req, "%3.1lf");
  if (!yields) {
    Value(p, {Txt("×")}, r.gamma_s, "%1.2lf");
    Value(p, {Txt("×")}, r.sigma_sc, "%3.1lf");
    Value(p, {Txt(" / ")}, r.f_yk, "%3.1lf");
  }
  Value(p, {Txt(" = ")}, r.A_s_req, "%3.1lf mm²");
}

void PrintFlangeMomentArea(ReportWriter& p, const RequiredSteelResult& r) {  // WN1, WN2, WN3
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {GrkText("g "), Sub("a "), Txt("×{M ")});
  const std::string plus = " + " + EtaTimes(r);
  Text(p, {Sub("Ed "), Txt(plus), GrkText("a ")});
  Text(p, {Sub("cc "), Txt(" / "), GrkText("g ")});
  Text(p, {Sub("c "), Txt("xf "), Sub("ck")});
  Text(p, {Txt("×s×t "), Sub("w"), Txt("(0,5×s - 0,5×t")});
  Text(p, {Sub("f "), Txt(")} / (f "), Sub("yk,a ")});
  Text(p, {Txt("×(d - 0,5×t "), Sub("f "), Txt("))")});
  Down(p, 1);
  Value(p, {Txt("A"), Sub("s "), Txt(" = ")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt("×{10 "), Sup("6 "), Txt("×")}, r.M_Ed, "%3.1lf");
  const std::string plusNumbers = "+" + EtaTimes(r);
  Value(p, {Txt(plusNumbers)}, r.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, r.gamma_c, "%1.2lf");
  Value(p, {Txt("×")}, r.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, r.s_bal, "%3.1lf");
  Value(p, {Txt("×")}, r.b_w, "%3.1lf");
  Value(p, {Txt("×(0,5×")}, r.s_bal, "%3.1lf");
  Value(p, {Txt(" - 0,5×")}, r.h_f, "%3.1lf");
  Value(p, {Txt(")} / [")}, r.f_yk, "%3.1lf");
  Value(p, {Txt("×(")}, r.d, "%3.1lf");
  Value(p, {Txt(" - 0,5×")}, r.h_f, "%3.1lf");
  Text(p, {Txt(")] =")});
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 150;
  Value(p, {Txt("= ")}, r.A_s_req, "%3.1lf mm²");
}

}  // namespace

void required::PrintWebCase(ReportWriter& p, const RequiredSteelResult& r) {
  PrintCaseHeader(p, r, "Vajaliku armatuuri pindala arvutus kui 0-joon T-tala seinas");
  Down(p, 1);
  PrintBalancedMoment(p, r);

  Down(p, 1);
  PrintMomentDecision(p, r);
  if (!r.compressionNeeded) {
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintFlangeMomentArea(p, r);
    Down(p, 1);
    PrintAreaVerdict(p, r.tension, false);
    return;
  }
  Down(p, 1);
  PrintYieldLimit(p, r);
  Down(p, 1);
  PrintYieldTest(p, r);
  if (r.compressionYields) {
    Down(p, 1);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintYieldingCompressionArea(p, r);
    Down(p, 1);
    PrintAreaVerdict(p, r.compression, true);
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintBalancedZoneArea(p, r);
    Down(p, 1);
    PrintAreaVerdict(p, r.tension, false);
  } else {
    Down(p, 1);
    PrintCompressionStress(p, r);
    Down(p, 2);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintElasticCompressionArea(p, r);
    Down(p, 2);
    PrintAreaVerdict(p, r.compression, true);
    Down(p, 2);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintBalancedZoneArea(p, r);
    Down(p, 2);
    PrintAreaVerdict(p, r.tension, false);
  }
}
