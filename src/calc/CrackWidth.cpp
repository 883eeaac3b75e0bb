#include "calc/CrackWidth.h"

#include <cmath>

#include "report/BlockLine.h"
#include "report/ReportPass.h"

namespace {

// Positive root of x² + p·x + q = 0.
double PositiveRoot(double p, double q) { return -p / 2 + std::sqrt(p * p / 4 - q); }

}  // namespace

void ComputeCrackedSection(CalcWorkspace& ws) {
  ws.alpha_e = ws.E_s / ws.E_cm;

  double sumSquares = 0, sumDiameters = 0;
  for (int i = 1; i <= ws.layersT; ++i) {
    if (ws.phiT[i] <= 0 || ws.barsT[i] <= 0) continue;
    sumSquares += ws.barsT[i] * ws.phiT[i] * ws.phiT[i];
    sumDiameters += ws.barsT[i] * ws.phiT[i];
  }
  ws.phi_eq = sumSquares / sumDiameters;

  // Cracked section with a rectangular compression zone of width b.
  const double beta = ws.As2_over_As;
  const double p = 2 * ws.alpha_e * ws.A_s * (1 + beta) / ws.b;
  const double q = -2 * ws.alpha_e * ws.A_s * (beta * ws.d2 + ws.d) / ws.b;
  ws.x_cr = PositiveRoot(p, q);
  ws.xcr_over_h = ws.x_cr / ws.h;

  const double fromDepth = 2.5 * (1 - ws.d_over_h);
  const double fromAxis = (1 - ws.xcr_over_h) / 3;
  ws.hceff_over_h = fromAxis > fromDepth ? fromDepth : fromAxis;
}

void ComputeCrackPreValues(CalcWorkspace& ws) {
  // A_c,eff = lambda·A_c, so rho_p,eff = rho/lambda.
  const double lambda = ws.hceff_over_h;
  ws.sigma_s_cr = ws.k_t * ws.f_ctm * lambda / ws.rho * (ws.alpha_e * ws.rho / lambda + 1);
  ws.s_rmax = ws.k_3 * ws.c_bot + ws.k_1 * ws.k_2 * ws.k_4 * ws.phi_eq * lambda / ws.rho;
  ws.s_rmax_b = 1.3 * (ws.h - ws.x_cr);

  const double clearWidth = ws.b_w - 2 * ws.phi_w - 2 * ws.c_side - ws.phiT[1];
  ws.s_bars = ws.barsT[1] > 2 ? clearWidth / (ws.barsT[1] - 1) : clearWidth;
}

CrackBlockValues ComputeCrackBlock(CalcWorkspace& ws) {
  CrackBlockValues v;
  const double ae = ws.alpha_e = ws.E_s / ws.E_cm;
  const double A_s = ws.A_s, A_s2 = ws.A_s2, d = ws.d, d2 = ws.d2;
  const double b_w = ws.b_w, b_f = ws.b_f, h_w = ws.h_w, h_f = ws.h_f, h = ws.h;

  // Uncracked transformed section, heights from the bottom face.
  v.A_red = (A_s + A_s2) * ae + ws.A_c;
  const double S_c = h_f * b_f * (h_f / 2 + h_w) + h_w * b_w * h_w / 2;
  v.y_b = (ae * A_s * (h - d) + S_c + ae * A_s2 * (h - d2)) / v.A_red;
  const double y_t = h - v.y_b;
  v.I_I = b_f * h_f * h_f * h_f / 12 + b_f * h_f * std::pow(h_f / 2 - y_t, 2) +
          h_w * h_w * h_w * b_w / 12 + h_w * b_w * std::pow(v.y_b - h_w / 2, 2) +
          ae * A_s * std::pow(d - y_t, 2) + ae * A_s2 * std::pow(y_t - d2, 2);
  v.M_cr = ws.f_ctm * v.I_I / v.y_b / 1e6;

  // Cracked section: compare the first moments to find whether the axis
  // stays in the flange.
  const double S_f = b_f * h_f * h_f / 2;
  const double S_s = ae * A_s * (d - h_f) - ae * A_s2 * (h_f - d2);
  if (S_f >= S_s) {
    const double p = 2 * ae * (A_s + A_s2) / b_f;
    const double q = -2 * ae * (A_s * d + A_s2 * d2) / b_f;
    v.x_n = std::trunc(PositiveRoot(p, q));
    v.I_xn = b_f * std::pow(v.x_n, 3) / 3 + ae * A_s * std::pow(d - v.x_n, 2) +
             ae * A_s2 * std::pow(v.x_n - d2, 2);
  } else {
    const double p = 2 * ((A_s + A_s2) * ae + b_f * h_f - b_w * h_f) / b_w;
    const double q =
        -2 * ((A_s * d + A_s2 * d2) * ae + b_f * h_f * h_f / 2 - b_w * h_f * h_f / 2) / b_w;
    v.x_n = std::trunc(PositiveRoot(p, q));
    v.I_xn = b_f * h_f * h_f * h_f / 12 + b_f * h_f * std::pow(v.x_n - h_f / 2, 2) +
             b_w * std::pow(v.x_n - h_f, 3) / 3 + ae * A_s * std::pow(d - v.x_n, 2) +
             ae * A_s2 * std::pow(v.x_n - d2, 2);
  }

  // The lever arm keeps the working-value x_cr; the stiffness is the block's.
  v.sigma_s_qp = ws.sigma_s_qp = ae * ws.M_Eqp * (d - ws.x_cr) * 1e6 / v.I_xn;
  const double relief = 1 - ws.sigma_s_cr / v.sigma_s_qp;
  v.w_k = ws.s_rmax * v.sigma_s_qp * relief / ws.E_s;
  v.w_k_b = ws.s_rmax_b * v.sigma_s_qp * relief / ws.E_s;

  v.spacingLimit = 5 * (ws.c_bot + ws.phi_eq / 2);
  v.barsFarApart = ws.s_bars > v.spacingLimit;
  v.barsClose = v.spacingLimit >= ws.s_bars;
  return v;
}

namespace {

// w_k = (σ_s / E_s)×[1-σ_s,cr/σ_s]×s_r,max after the "w" that starts it.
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

// The crack-width expression as the block prints it twice (rows A3 and B4).
void PrintWidthExpression(ReportPass& pass) {
  BlockLine line(pass, pass.leftMargin, "bold");
  line.T("Prao laius w");
  AppendWidthFormula(line);
}

void PrintWidthNumbers(ReportPass& pass, const CrackBlockValues& v, double spacing, double width) {
  const CalcWorkspace& ws = pass.ws;
  BlockLine(pass, pass.leftMargin, "bold")
      .T("w ")
      .Sub("k ")
      .T(" = (")
      .Val(v.sigma_s_qp, "%3.1lf")
      .T(" / ")
      .Val(ws.E_s, "%6.1lf)")
      .T(" × (1 -  ")
      .Val(ws.sigma_s_cr, "%3.1lf")
      .T(" / ")
      .Val(v.sigma_s_qp, "%3.1lf)")
      .T(") × ")
      .Val(spacing, "%3.2lf)")
      .T(" = ")
      .Val(width, "%1.3lf mm");
}

void PrintBarsFarApart(ReportPass& pass, const CrackBlockValues& v) {
  const CalcWorkspace& ws = pass.ws;
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L)
      .T("a ")
      .Sub("s ")
      .T(" > 5(c+Ø/2) = ")
      .Val(ws.s_bars, "%3.2lf")
      .T(" > 5×(")
      .Val(ws.c_bot, "%3.2lf")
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
  PrintWidthNumbers(pass, v, ws.s_rmax_b, v.w_k_b);
  pass.RecordResult("s_rmax_b", ws.s_rmax_b);
  pass.RecordResult("w_k_b", v.w_k_b);
}

void PrintBarsClose(ReportPass& pass, const CrackBlockValues& v) {
  const CalcWorkspace& ws = pass.ws;
  const int L = pass.leftMargin;
  pass.NextLine();
  BlockLine(pass, L)
      .T("a ")
      .Sub("s ")
      .T(" <= 5(c+Ø/2) = ")
      .Val(ws.s_bars, "%3.2lf")
      .T(" <= 5×(")
      .Val(ws.c_bot, "%3.2lf")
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
      .Val(ws.c_bot, "%3.1lf")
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
  PrintWidthNumbers(pass, v, ws.s_rmax, v.w_k);
  pass.RecordResult("s_rmax", ws.s_rmax);
  pass.RecordResult("w_k", v.w_k);
}

void PrintLoadCoefficientRow(ReportPass& pass) {
  const double k_t = pass.ws.k_t;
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

void PrintCrackBlock(ReportPass& pass) {
  const CrackBlockValues v = ComputeCrackBlock(pass.ws);
  const CalcWorkspace& ws = pass.ws;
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
  PrintLoadCoefficientRow(pass);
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
  BlockLine(pass, L)
      .T("Tõmbearmatuuri kaitsekiht c ")
      .Sub(" ")
      .T(" = ")
      .Val(ws.c_bot, "%1.1lf mm ");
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

  pass.RecordResult("M_cr", v.M_cr);
  pass.RecordResult("f_ctm", ws.f_ctm);
  pass.RecordResult("phi_eq", ws.phi_eq);
  pass.RecordResult("alpha_e", ws.alpha_e);
  pass.RecordResult("x_n", v.x_n);
  pass.RecordResult("x_cr", ws.x_cr);
  pass.RecordResult("hceff_over_h", ws.hceff_over_h);
  pass.RecordResult("sigma_s_cr", ws.sigma_s_cr);
  pass.RecordResult("I_xn", v.I_xn);
  pass.RecordResult("sigma_s_qp", v.sigma_s_qp);
  pass.RecordResult("s_bars", ws.s_bars);

  if (v.barsFarApart) PrintBarsFarApart(pass, v);
  if (v.barsClose) PrintBarsClose(pass, v);
}
