// The lines of the web case of the required reinforcement.
#include "report/ReportWriter.h"
#include "report/blocks/RequiredSteelLines.h"

using namespace required;

namespace {

// Balanced moment with the neutral axis in the web: the web part K_bal·f_ck·t_w·d², plus the
// overhanging flange strip at α_cc/γ_c·f_ck over its lever d − 0.5·t_f, divided by 10^6 into kNm.
void PrintBalancedMoment(ReportWriter& p, const RequiredSteelResult& r) {  // W1, W2, W3
  const std::string plus = "×d² + " + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("M ")
      .Sub("bal ")
      .T(" = ")
      .T("K ")
      .Sub("bal ")
      .T("×f ")
      .Sub("ck")
      .T("×t ")
      .Sub("w ")
      .T(plus)
      .Sym("a ")
      .Sub("cc")
      .T(" / ")
      .Sym("g ")
      .Sub("c")
      .T("×f ")
      .Sub("ck")
      .T("×t ")
      .Sub("f")
      .T("×(b ")
      .Sub("f")
      .T(" - t ")
      .Sub("w")
      .T(")×(d - 0,5×t ")
      .Sub("f")
      .T(" )");
  Down(p, 1);
  // The numeric line substitutes b_w and h_f where the symbols show t_w and t_f. The η factor
  // appears only when eta differs from 1.
  const std::string plusNumbers = "+" + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("M ")
      .Sub("bal ")
      .T(" = (")
      .Val(r.K_bal, "%1.3lf")
      .T("×")
      .Val(r.f_ck, "%3.0lf")
      .T("×")
      .Val(r.b_w, "%3.1lf")
      .T("×")
      .Val(r.d, "%3.1lf²")
      .T(plusNumbers)
      .Val(r.alpha_cc, "%1.2lf")
      .T(" / ")
      .Val(r.gamma_c, "%1.1lf")
      .T("×")
      .Val(r.f_ck, "%3.1lf")
      .T("×")
      .Val(r.h_f, "%3.1lf")
      .T("×(")
      .Val(r.b_f, "%3.1lf")
      .T("-")
      .Val(r.b_w, "%3.1lf")
      .T(")×(")
      .Val(r.d, "%3.1lf")
      .T("-0,5×")
      .Val(r.h_f, "%3.1lf))")
      .T(" / 10 ")
      .Sup("6 ")
      .T(" = ");
  // The result goes on the next row, starting 125 units left of where the long numeric line ended,
  // so that "= M_bal" sits under its tail.
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 125;
  BlockLine(p, p.runX).T(" = ").Val(r.M_bal, "%3.1lf kNm ");
}

// Here the decision compares moments, M_Ed with M_bal, rather than coefficients. The sign and the
// verdict follow compressionNeeded.
void PrintMomentDecision(ReportWriter& p, const RequiredSteelResult& r) {  // DW1, DW2
  const bool needed = r.compressionNeeded;
  BlockLine(p, p.runX).T("M ").Sub("Ed ").Val(r.M_Ed, " = %3.1lf ");
  if (needed)
    BlockLine(p, p.runX).T(" >  M ").Sub("bal ").Val(r.M_bal, " = %#.1lf ");
  else
    BlockLine(p, p.runX).T(" < M ").Sub("bal ").Val(r.M_bal, " = %3.1lf ");
  // Leaves a 20-unit gap before the verdict text, as in the coefficient decision of the other
  // cases.
  p.runX += 20;
  BlockLine(p, p.runX).T(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!").T(" ");
}

// WA1 and WA2; compression bars that do not yield add their force at σ_sc,
// so the formula and its numbers then carry γ_a·σ_sc,a/f_yk,a as well.
void PrintBalancedZoneArea(ReportWriter& p, const RequiredSteelResult& r) {
  // Serves both compression branches. The concrete force λ·ξ_bal·d·t_w + t_f·(b_f − t_w) is scaled
  // by η·α_cc/γ_c·f_ck and turned into steel area by γ_a/f_yk, then A's is added.
  const bool yields = r.compressionYields;
  // depth and stress hold the lambda and eta text once for both rows; for example, lambda 0.8 and
  // eta 1 give "{0,8×" and ")} × ".
  const std::string depth = "{" + FormulaConstant(r.lambda) + "×";
  const std::string stress = ")} × " + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("A ")
      .Sub("s ")
      .T(" = ")
      .T(depth)
      .Sym("x ")
      .Sub("bal ")
      .T("×d×t ")
      .Sub("w ")
      .T(" + t ")
      .Sub("f ")
      .T("×(b ")
      .Sub("f ")
      .T(" - t ")
      .Sub("w ")
      .T(stress)
      .Sym("a ")
      .Sub("cc ")
      .T(" / ")
      .Sym("g ")
      .Sub("c ")
      .T("×f ")
      .Sub("ck ")
      .T("×")
      .Sym("g ")
      .Sub("a ")
      .T(" / f ")
      .Sub("yk,a ")
      .T(" + A'")
      .Sub("s ");
  // The extra factor is appended only when the bars do not yield. Both rows test the same flag, so
  // the symbols and the numbers stay matched.
  if (!yields) {
    BlockLine(p, p.runX).T("×").Sym("g ").Sub("a ").T("×").Sym("s ").Sub("sc,a ").T(" / f ").Sub(
        "yk,a ");
  }
  Down(p, 1);
  const std::string depthNumbers = " = " + depth;
  const std::string stressNumbers = ")}×" + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("A ")
      .Sub("s ")
      .T(depthNumbers)
      .Val(r.xi_lim, "%1.2lf")
      .T("×")
      .Val(r.d, "%3.1lf")
      .T("×")
      .Val(r.b_w, "%3.1lf")
      .T(" + ")
      .Val(r.h_f, "%3.1lf")
      .T("×(")
      .Val(r.b_f, "%3.1lf")
      .T(" - ")
      .Val(r.b_w, "%3.1lf")
      .T(stressNumbers)
      .Val(r.alpha_cc, "%1.2lf")
      .T(" / ")
      .Val(r.gamma_c, "%1.2lf")
      .T("×")
      .Val(r.f_ck, "%3.1lf")
      .T("×")
      .Val(r.gamma_s, "%1.2lf")
      .T(" / ")
      .Val(r.f_yk, "%1.2lf")
      .T(" + ")
      .Val(r.A_s2_req, "%3.1lf");
  if (!yields) {
    BlockLine(p, p.runX)
        .T("×")
        .Val(r.gamma_s, "%1.2lf")
        .T("×")
        .Val(r.sigma_sc, "%3.1lf")
        .T(" / ")
        .Val(r.f_yk, "%3.1lf");
  }
  // The total is closed on whatever row the numbers reached, after the optional σ_sc factor.
  BlockLine(p, p.runX).T(" = ").Val(r.A_s_req, "%3.1lf mm²");
}

// Web case without compression steel: A_s = γ_a·{M_Ed + η·α_cc/γ_c·f_ck·s·t_w·(0.5·s −
// 0.5·t_f)}/(f_yk·(d − 0.5·t_f)). s is taken from r.s_bal, and the 10^6 turns kNm into Nmm.
void PrintFlangeMomentArea(ReportWriter& p, const RequiredSteelResult& r) {  // WN1, WN2, WN3
  const std::string plus = " + " + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("A ")
      .Sub("s ")
      .T(" = ")
      .Sym("g ")
      .Sub("a ")
      .T("×{M ")
      .Sub("Ed ")
      .T(plus)
      .Sym("a ")
      .Sub("cc ")
      .T(" / ")
      .Sym("g ")
      .Sub("c ")
      .T("xf ")
      .Sub("ck")
      .T("×s×t ")
      .Sub("w")
      .T("(0,5×s - 0,5×t")
      .Sub("f ")
      .T(")} / (f ")
      .Sub("yk,a ")
      .T("×(d - 0,5×t ")
      .Sub("f ")
      .T("))");
  Down(p, 1);
  const std::string plusNumbers = "+" + EtaTimes(r);
  BlockLine(p, p.runX)
      .T("A")
      .Sub("s ")
      .T(" = ")
      .Val(r.gamma_s, "%1.2lf")
      .T("×{10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_Ed, "%3.1lf")
      .T(plusNumbers)
      .Val(r.alpha_cc, "%1.2lf")
      .T(" / ")
      .Val(r.gamma_c, "%1.2lf")
      .T("×")
      .Val(r.f_ck, "%3.1lf")
      .T("×")
      .Val(r.s_bal, "%3.1lf")
      .T("×")
      .Val(r.b_w, "%3.1lf")
      .T("×(0,5×")
      .Val(r.s_bal, "%3.1lf")
      .T(" - 0,5×")
      .Val(r.h_f, "%3.1lf")
      .T(")} / [")
      .Val(r.f_yk, "%3.1lf")
      .T("×(")
      .Val(r.d, "%3.1lf")
      .T(" - 0,5×")
      .Val(r.h_f, "%3.1lf")
      .T(")] =");
  // As in PrintBalancedMoment, the result row starts a fixed 150 units left of where the numeric
  // line ended.
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 150;
  BlockLine(p, p.runX).T("= ").Val(r.A_s_req, "%3.1lf mm²");
}

}  // namespace

// Follows the same sequence as the rectangular case. The tension area without compression steel
// comes from PrintFlangeMomentArea, and both compression branches share PrintBalancedZoneArea,
// which reads compressionYields itself.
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
    // This compression verdict keeps the default bold weight whether or not it passes.
    PrintAreaVerdict(p, r.compression, true);
    Down(p, 2);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintBalancedZoneArea(p, r);
    Down(p, 2);
    PrintAreaVerdict(p, r.tension, false);
  }
}
