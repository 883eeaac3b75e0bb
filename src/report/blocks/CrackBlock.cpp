#include "report/blocks/CrackBlock.h"

#include "calc/CrackWidth.h"
#include "report/BlockLine.h"
#include "report/ReportWriter.h"

namespace {

// The transformed expression of the introduction, w_k = (σ_s / E_s)×[1-σ_s,cr/σ_s]×s_r,max,
// after the "w" that starts it.
void AppendWidthFormula(BlockLine& line) {
  line.Sub("k ")
      .T(" = (")
      .Sym("s")
      .Sub("s ")
      .T(" / E ")
      .Sub("s")
      .T(")×[1-")
      .Sym("s")
      .Sub("s,cr ")
      .T("/")
      .Sym("s ")
      .Sub("s")
      .T("]×s ")
      .Sub("r,max ");
}

// The crack-width expression with the lower bound of the strain difference,
// as the block prints it in either branch (rows A3 and B4).
void PrintWidthExpression(ReportWriter& pass) {
  BlockLine(pass, pass.leftMargin, "bold")
      .T("Prao laius w")
      .Sub("k ")
      .T(" = (")
      .Sym("s")
      .Sub("s ")
      .T(" / E ")
      .Sub("s")
      .T(")×max[1-")
      .Sym("s")
      .Sub("s,cr ")
      .T("/")
      .Sym("s ")
      .Sub("s")
      .T("; 0,6]×s ")
      .Sub("r,max ");
}

void PrintWidthNumbers(ReportWriter& pass, const CrackBlockValues& v, const CalcWorkspace& ws,
                       double spacing, double width) {
  BlockLine(pass, pass.leftMargin, "bold")
      .T("w ")
      .Sub("k ")
      .T(" = (")
      .Val(v.sigma_s_qp, "%3.1lf")
      .T(" / ")
      .Val(ws.E_s, "%6.1lf")
      .T(") × max(1 - ")
      .Val(ws.sigma_s_cr, "%3.1lf")
      .T(" / ")
      .Val(v.sigma_s_qp, "%3.1lf")
      .T("; 0,6) × ")
      .Val(spacing, "%3.2lf")
      .T(" = ")
      .Val(width, "%1.3lf mm");
}

// A verdict line is red when its check fails; it ends with the verdict, then
// the colour is set back. The sign states how the two
// numbers compare; a negative width fails although it is below the limit.
const char* Comparison(const CheckRecord& check) { return check.E_d <= check.R_d ? " ≤ " : " > "; }
const char* Verdict(const CheckRecord& check) {
  return check.passed ? "        Korras!" : "       Ei rahulda!";
}
void BeginVerdict(ReportWriter& pass, const CheckRecord& check) {
  if (!check.passed) pass.Canvas().SetTextColor(kRed);
}
void EndVerdict(ReportWriter& pass) { pass.Canvas().SetTextColor(kBlack); }

// σ_s = … ≤ 0,8×f_yk = … MPa
void PrintStressVerdict(ReportWriter& pass, const CheckRecord& check) {
  BeginVerdict(pass, check);
  BlockLine(pass, pass.leftMargin, "bold")
      .Sym("s ")
      .Sub("s ")
      .T(" = ")
      .Val(check.E_d, "%3.1lf")
      .T(Comparison(check))
      .T("0,8×f ")
      .Sub("yk ")
      .T(" = ")
      .Val(check.R_d, "%3.1lf MPa")
      .T(Verdict(check));
  EndVerdict(pass);
}

// w_k = … ≤ w_max = … mm
void PrintWidthVerdict(ReportWriter& pass, const CheckRecord& check) {
  BeginVerdict(pass, check);
  BlockLine(pass, pass.leftMargin, "bold")
      .T("w ")
      .Sub("k ")
      .T(" = ")
      .Val(check.E_d, "%1.3lf")
      .T(Comparison(check))
      .T("w ")
      .Sub("max ")
      .T(" = ")
      .Val(check.R_d, "%1.3lf mm")
      .T(Verdict(check));
  EndVerdict(pass);
}

void PrintBarsFarApart(ReportWriter& pass, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L)
      .T("a ")
      .Sub("s ")
      .T(" > 5(c+Ø/2) = ")
      .Val(ws.s_bars, "%3.2lf")
      .T(" > 5×(")
      .Val(v.c, "%3.2lf")
      .T("+")
      .Val(ws.phi_eq, "%3.2lf/2)")
      .T(" = ")
      .Val(v.spacingLimit, "%3.2lf mm");
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L, "bold")
      .T("Pragude vahe s ")
      .Sub("r,max ")
      .T(" = 1.3×(")
      .Val(ws.h, "%3.2lf")
      .T(" - ")
      .Val(ws.x_cr, "%3.2lf)")
      .T(" = ")
      .Val(ws.s_rmax_b, "%3.2lf mm");
  pass.NextLine();
  pass.NextLine();
  PrintWidthExpression(pass);
  pass.NextLine();
  pass.NextLine();
  PrintWidthNumbers(pass, v, ws, ws.s_rmax_b, v.w_k_b);
  pass.NextLine();
  PrintWidthVerdict(pass, v.widthCheck);
}

void PrintBarsClose(ReportWriter& pass, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  BlockLine(pass, L)
      .T("a ")
      .Sub("s ")
      .T(" <= 5(c+Ø/2) = ")
      .Val(ws.s_bars, "%3.2lf")
      .T(" <= 5×(")
      .Val(v.c, "%3.2lf")
      .T("+")
      .Val(ws.phi_eq, "%3.2lf/2)")
      .T(" = ")
      .Val(v.spacingLimit, "%3.2lf mm");
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L, "bold")
      .T("Pragude vahe s ")
      .Sub("r,max ")
      .T(" = k")
      .Sub("3 ")
      .T("×c + k ")
      .Sub("1 ")
      .T("×k ")
      .Sub("2 ")
      .T("×k ")
      .Sub("4 ")
      .T("× Ø/")
      .Sym("r ")
      .Sub("s ")
      .T("×")
      .Sym("l ");
  pass.NextLine();
  BlockLine(pass, L, "bold")
      .T("s ")
      .Sub("r,max ")
      .T(" = ")
      .Val(ws.k_3, "%1.2lf")
      .T(" × ")
      .Val(v.c, "%3.1lf")
      .T(" + ")
      .Val(ws.k_1, "%1.2lf")
      .T(" × ")
      .Val(ws.k_2, "%1.2lf")
      .T(" × ")
      .Val(ws.k_4, "%1.2lf")
      .T(" × ")
      .Val(ws.phi_eq, "%3.1lf")
      .T(" / ")
      .Val(ws.rho, "%1.2lf")
      .T(" × ")
      .Val(ws.hceff_over_h, "%1.2lf")
      .T(" = ")
      .Val(ws.s_rmax, "%3.2lf mm");
  pass.NextLine();
  pass.NextLine();
  PrintWidthExpression(pass);
  pass.NextLine();
  PrintWidthNumbers(pass, v, ws, ws.s_rmax, v.w_k);
  pass.NextLine();
  PrintWidthVerdict(pass, v.widthCheck);
}

// c = c_all + Ø_rang (+ the first layer's clear gap, when it has one).
void PrintBarCoverRow(ReportWriter& pass, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const bool gap = ws.layersT >= 1 && ws.gapT[1] != 0;
  BlockLine line(pass, pass.leftMargin);
  line.T("Tõmbearmatuuri kaitsekiht c = c ").Sub("all ").T(" + Ø ").Sub("rang ");
  if (gap) line.T(" + vahe");
  line.T(" = ").Val(ws.c_bot, "%1.1lf").T(" + ").Val(ws.phi_w, "%1.1lf");
  if (gap) line.T(" + ").Val(ws.gapT[1], "%1.1lf");
  line.T(" = ").Val(v.c, "%1.1lf mm");
}

void PrintLoadCoefficientRow(ReportWriter& pass, double k_t) {
  if (k_t == 0.6)
    BlockLine(pass, pass.leftMargin)
        .T("Lühiajalise koormuse koefitsent k")
        .Sub("t ")
        .T(" = ")
        .Val(k_t, "%1.3lf ");
  else if (k_t == 0.4)
    BlockLine(pass, pass.leftMargin)
        .T("Pikaajalise koormuse koefitsent k")
        .Sub("t ")
        .T(" = ")
        .Val(k_t, "%1.3lf ");
}

}  // namespace

void PrintCrackBlock(ReportWriter& pass, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = pass.leftMargin;

  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L + 10, "bold").T("PAINDEELEMENDI PRAGUDE ARVUTUS");
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T("Pragusi avav moment  M ").Sub("cr ").T(" = ").Val(v.M_cr, "%3.1lf kNm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Tõenäolisest koormusest paindemoment M ")
      .Sub("Et ")
      .T(" = ")
      .Val(ws.M_Eqp, "%3.1lf kNm");
  pass.NextLine();
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L)
      .T("Prao laiuse avaldis w")
      .Sub("k ")
      .T(" = ")
      .T("s")
      .Sub("r,max ")
      .T("×( ")
      .Sym("e")
      .Sub(" sm")
      .T(" - ")
      .Sym("e ")
      .Sub(" cm")
      .T(") ")
      .T("                 EVS-EN 1992-1-1:2007  avaldis (7.11) ");
  pass.NextLine();
  {
    BlockLine line(pass, L);
    line.T("on teisendatav järgmisele kujule:").T(" w");
    AppendWidthFormula(line);
  }
  pass.NextLine();
  BlockLine(pass, L).Sym("l").T(" = min[2.5×(1-").Sym("d").T(");(1-").Sym("z").T(")/3;").T("1/2]");
  pass.NextLine();
  BlockLine(pass, L).T("Koefitsent k").Sub("1 ").T(" = ").Val(ws.k_1, "%1.3lf");
  pass.NextLine();
  BlockLine(pass, L).T("Koefitsent k").Sub("2 ").T(" = ").Val(ws.k_2, "%1.3lf ");
  pass.NextLine();
  BlockLine(pass, L).T("Koefitsent k").Sub("3 ").T(" = ").Val(ws.k_3, "%1.3lf ");
  pass.NextLine();
  BlockLine(pass, L).T("Koefitsent k").Sub("4 ").T(" = ").Val(ws.k_4, "%1.3lf ");
  pass.NextLine();
  PrintLoadCoefficientRow(pass, ws.k_t);
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooni keskmine tõmbetugevus f ")
      .Sub("ct,eff ")
      .T(" = f ")
      .Sub("ctm ")
      .T(" = 0.30×(f ")
      .Sub("ck ")
      .T(")")
      .Sup(" 2/3 ")
      .T(" = ")
      .Val(ws.f_ctm, "%1.2lf MPa");
  pass.NextLine();
  PrintBarCoverRow(pass, v, ws);
  pass.NextLine();
  BlockLine(pass, L)
      .T("Tõmbevarda ekvivalentläbimõõt Ø ")
      .Sub("eq")
      .T(" = ")
      .Val(ws.phi_eq, "%3.1lf mm ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent ")
      .Sym("b ")
      .T(" = A' ")
      .Sub("s ")
      .Sym("/A ")
      .Sub("s ")
      .T(" = ")
      .Val(ws.A_s2, "%3.1lf")
      .T(" / ")
      .Val(ws.A_s, "%3.1lf")
      .T(" = ")
      .Val(ws.As2_over_As, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent ")
      .Sym("d ")
      .T(" = d ")
      .T("/ H ")
      .Sub(" ")
      .T(" = ")
      .Val(ws.d, "%3.1lf")
      .T(" / ")
      .Val(ws.h, "%3.1lf")
      .T(" = ")
      .Val(ws.d_over_h, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent ")
      .Sym("d ")
      .T("' = d' ")
      .T("/ H ")
      .Sub(" ")
      .T(" = ")
      .Val(ws.d2, "%3.1lf")
      .T(" / ")
      .Val(ws.h, "%3.1lf")
      .T(" = ")
      .Val(ws.d2_over_h, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent ")
      .Sym("r ")
      .Sub("s ")
      .T(" =  A")
      .Sub("s ")
      .T(" / A  ")
      .Sub("c ")
      .Sub(" ")
      .T("  ")
      .T(" = ")
      .Val(ws.A_s, "%3.1lf")
      .T(" / ")
      .Val(ws.A_c, "%3.1lf")
      .T(" = ")
      .Val(ws.rho, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Elastsusmoodulite suhe ")
      .Sym("a ")
      .Sub("e ")
      .T(" =  E")
      .Sub("s ")
      .T(" / E  ")
      .Sub("cm ")
      .Sub(" ")
      .T("  ")
      .T(" = ")
      .Val(ws.E_s, "%3.1lf")
      .T(" / ")
      .Val(ws.E_cm, "%3.1lf")
      .T(" = ")
      .Val(ws.alpha_e, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L).T("Praoga ristlõike 0-joon x ").Sub(" n");
  pass.NextLine();
  BlockLine(pass, L).T("x ").Sub("n ").T(" = ").Val(v.x_n, "%3.2lf mm");
  pass.NextLine();
  BlockLine(pass, L)
      .Sym("z")
      .T(" = x ")
      .Sub("n ")
      .T("/h ")
      .T(" = ")
      .Val(ws.x_cr, "(%3.2lf)")
      .T("/")
      .Sub(" ")
      .Val(ws.h, "(%3.2lf)")
      .T(" = ")
      .Sub(" ")
      .Val(ws.xcr_over_h, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .Sym("l ")
      .T(" = min(2,5×(1- ")
      .Sym("d ")
      .T("); 1-")
      .Sym("z")
      .T("/3;1/2) ")
      .T(" = ")
      .T("min (")
      .Val(2.5 * (1 - ws.d_over_h), "%1.5lf;")
      .Sub(" ")
      .Val(1 - ws.xcr_over_h, "(%1.5lf)/3;1/2)")
      .T(" = ")
      .Sub(" ")
      .Val(ws.hceff_over_h, "%1.5lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Tõmbearmatuuri pinge prao tekkimisel ")
      .Sym("s ")
      .Sub("s,cr ")
      .T(" = ")
      .T("k")
      .Sub("t ")
      .T("×")
      .T("f")
      .Sub("ct,eff")
      .T("×")
      .Sym("l ")
      .T("/")
      .Sym("r ")
      .Sub("s")
      .T("×[1 + ")
      .Sym("a ")
      .Sub("e")
      .T("×")
      .Sym("r ")
      .Sub("s ")
      .T("/")
      .Sym("l")
      .T("]");
  pass.NextLine();
  BlockLine(pass, L)
      .Sym("s ")
      .Sub("s,cr ")
      .T(" = ")
      .Val(ws.k_t, "%1.3lf")
      .T("×")
      .Val(ws.f_ctm, "%3.2lf")
      .T("×")
      .Val(ws.hceff_over_h, "%1.3lf")
      .T("/")
      .Val(ws.rho, "%1.3lf")
      .T("×(1+")
      .Val(ws.alpha_e, "%1.3lf")
      .T("×")
      .Val(ws.rho, "%1.3lf")
      .T("/")
      .Val(ws.hceff_over_h, "%1.3lf")
      .T(")")
      .T(" = ")
      .Val(ws.sigma_s_cr, "%3.1lf MPa ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Praoga elemendi inertsmoment I ")
      .Sub("xn ")
      .T(" = ")
      .Val(v.I_xn, "%3.1lf")
      .T(" mm")
      .Sup("4");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Praoga elemendi tõmbearmatuuri pinge ")
      .Sym("s ")
      .Sub("s ")
      .T(" = ")
      .Sym("a ")
      .Sub("e ")
      .T("×M")
      .Sub("Et ")
      .T("×(d-x")
      .Sub("n ")
      .T(") / I ")
      .Sub("xn ");
  pass.NextLine();
  BlockLine(pass, L)
      .Sym("s ")
      .Sub("s ")
      .T(" = ")
      .Val(ws.alpha_e, "%1.2lf")
      .T("×")
      .Val(ws.M_Eqp, "%3.1lf")
      .T("×(")
      .Val(ws.d, "%3.1lf")
      .T("-")
      .Val(ws.x_cr, "%3.1lf)")
      .T("×10")
      .Sup("6")
      .T(" / ")
      .Val(v.I_xn, "%5.1lf")
      .T(" = ")
      .Val(v.sigma_s_qp, "%3.1lf MPa");
  pass.NextLine();
  PrintStressVerdict(pass, v.stressCheck);
  pass.NextLine();
  BlockLine(pass, L)
      .T("Tõmbearmatuuri varraste vahe a ")
      .Sub("s ")
      .T(" = ")
      .Val(ws.s_bars, "%3.2lf mm");
  pass.NextLine();
  BlockLine(pass, L).T("Kui tõmbevarraste vahe a ").Sub("s ").T(" <= 5(c+Ø/2), siis");
  pass.NextLine();
  BlockLine(pass, L)
      .T("s ")
      .Sub("r,max ")
      .T(" = ")
      .T("k ")
      .Sub("3 ")
      .T("×c + k ")
      .Sub("1 ")
      .T("×k ")
      .Sub("2 ")
      .T("×k ")
      .Sub("4 ")
      .T("× Ø/")
      .Sym("r ")
      .Sub("s ")
      .T("×")
      .Sym("l ");
  pass.NextLine();
  BlockLine(pass, L).T("Kui tõmbevarraste vahe a ").Sub("s ").T(" > 5(c+Ø/2), siis");
  pass.NextLine();
  BlockLine(pass, L).T("s ").Sub("r,max ").T(" = 1,3(h-x ").Sub("n ").T(")");

  if (v.barsFarApart) PrintBarsFarApart(pass, v, ws);
  if (v.barsClose) PrintBarsClose(pass, v, ws);
}
