/*
 * Prints the crack block of the report from precomputed CrackBlockValues and the CalcWorkspace
 * inputs, working out only a few displayed values itself. PrintCrackBlock fixes the order: heading
 * and quasi-permanent actions, the width expression with its coefficients, the section ratios, the
 * cracked neutral axis, the cracking stress and stiffness, the steel stress, the stress check and
 * the two spacing rules. The flags barsFarApart and barsClose then each choose a branch that
 * prints s_r,max, w_k and its verdict. The minimum crack steel closes the block, and the three
 * verdict rows come from CrackCheckRows.
 */
#include "report/blocks/CrackBlock.h"

#include <cmath>

#include "calc/CrackWidth.h"
#include "report/BlockLine.h"
#include "report/ReportWriter.h"
#include "report/blocks/CrackCheckRows.h"

namespace {

// The answer rests on the quasi-permanent section state alone. When it holds, the neutral-axis
// term is dropped from the h_c,ef row, k_2 switches to (7.13) and the compressed depth becomes
// zero.
bool WhollyInTension(const CrackBlockValues& v) {
  return v.quasiPermanent.state == SectionUnderLoad::State::WhollyInTension;
}

// The depth of the compressed zone that (7.14) takes: none when the member
// is wholly in tension.
double CompressedDepth(const CrackBlockValues& v) { return WhollyInTension(v) ? 0 : v.x_n; }

// The transformed expression of the introduction, w_k = (σ_s / E_s)×[1-σ_s,cr/σ_s]×s_r,max,
// after the "w" that starts it.
void AppendWidthFormula(BlockLine& line) {
  // This is printed after the caller's " w", so the line starts at the subscript k and continues
  // the "on teisendatav" words.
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

// k_3×c + k_1×k_2×k_4×Ø/ρ_p,eff, after "s_r,max = ".
void AppendSpacingFormula(BlockLine& line) {
  line.T("k ")
      .Sub("3 ")
      .T("×c + k ")
      .Sub("1 ")
      .T("×k ")
      .Sub("2 ")
      .T("×k ")
      .Sub("4 ")
      .T("× Ø/")
      .Sym("r ")
      .Sub("p,eff ");
}

// The crack-width expression with the lower bound of the strain difference,
// as the block prints it in either branch (rows A3 and B4).
void PrintWidthExpression(ReportWriter& w) {
  // This one-argument overload prints the bound max[…; 0,6] that the numbers row applies, and both
  // spacing branches use it. The three-argument overload further down prints (7.8) and the
  // coefficients instead.
  BlockLine(w, w.leftMargin, kBold)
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

void PrintWidthNumbers(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws,
                       double spacing, double width) {
  // The same σ_s is printed as the numerator and inside the ratio. For example, σ_s = 200 and
  // σ_s,cr = 120 give 1 - 0,6 = 0,4, so the lower bound 0,6 governs. The spacing and the width
  // come from the caller so that they match its branch.
  BlockLine(w, w.leftMargin, kBold)
      .T("w ")
      .Sub("k ")
      .T(" = (")
      .Val(v.sigma_s_qp, "%3.1lf")
      .T(" / ")
      .Val(ws.E_s, "%6.1lf")
      .T(") × max(1 - ")
      .Val(v.sigma_s_cr, "%3.1lf")
      .T(" / ")
      .Val(v.sigma_s_qp, "%3.1lf")
      .T("; 0,6) × ")
      .Val(spacing, "%3.2lf")
      .T(" = ")
      .Val(width, "%1.3lf mm");
}

// a_s > 5(c+Ø/2) = … or a_s <= 5(c+Ø/2) = …
void PrintSpacingTest(ReportWriter& w, const CrackBlockValues& v, const char* sign) {
  // The sign is printed twice, in the symbolic part and again between a_s and 5×(c+Ø/2), so each
  // branch passes " > " or " <= " to state its case. The limit shown is v.spacingLimit and is not
  // recomputed here.
  BlockLine(w, w.leftMargin)
      .T("a ")
      .Sub("s ")
      .T(sign)
      .T("5(c+Ø/2) = ")
      .Val(v.section.s_bars, "%3.2lf")
      .T(sign)
      .T("5×(")
      .Val(v.c, "%3.2lf")
      .T("+")
      .Val(v.section.phi_eq, "%3.2lf/2)")
      .T(" = ")
      .Val(v.spacingLimit, "%3.2lf mm");
}

void PrintBarsFarApart(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  w.NextLine();
  w.NextLine();
  PrintSpacingTest(w, v, " > ");
  w.NextLine();
  w.NextLine();
  // For a member wholly in tension the compressed depth is zero, so h = 500 gives 1.3×(500 - 0).
  // With x_n = 150 it gives 1.3×350 = 455 mm. The value printed after the formula is v.s_rmax_b.
  BlockLine(w, w.leftMargin, kBold)
      .T("Pragude vahe s ")
      .Sub("r,max ")
      .T(" = 1.3×(")
      .Val(v.section.h, "%3.2lf")
      .T(" - ")
      .Val(CompressedDepth(v), "%3.2lf)")
      .T(" = ")
      .Val(v.s_rmax_b, "%3.2lf mm");
  w.NextLine();
  w.NextLine();
  PrintWidthExpression(w);
  w.NextLine();
  w.NextLine();
  // This branch pairs s_rmax_b with w_k_b, whereas the close-bar branch uses s_rmax and w_k.
  PrintWidthNumbers(w, v, ws, v.s_rmax_b, v.w_k_b);
  w.NextLine();
  PrintWidthVerdict(w, v.widthCheck);
}

void PrintBarsClose(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  w.NextLine();
  PrintSpacingTest(w, v, " <= ");
  w.NextLine();
  w.NextLine();
  {
    BlockLine line(w, L, kBold);
    line.T("Pragude vahe s ").Sub("r,max ").T(" = ");
    AppendSpacingFormula(line);
  }
  w.NextLine();
  // k_3, k_1 and k_4 are read from the workspace; k_2 and ρ_p,eff come from the block's values.
  BlockLine(w, L, kBold)
      .T("s ")
      .Sub("r,max ")
      .T(" = ")
      .Val(ws.k_3, "%1.2lf")
      .T(" × ")
      .Val(v.c, "%3.1lf")
      .T(" + ")
      .Val(ws.k_1, "%1.2lf")
      .T(" × ")
      .Val(v.k_2, "%1.2lf")
      .T(" × ")
      .Val(ws.k_4, "%1.2lf")
      .T(" × ")
      .Val(v.section.phi_eq, "%3.1lf")
      .T(" / ")
      .Val(v.rho_p_eff, "%1.5lf")
      .T(" = ")
      .Val(v.s_rmax, "%3.2lf mm");
  w.NextLine();
  w.NextLine();
  PrintWidthExpression(w);
  w.NextLine();
  PrintWidthNumbers(w, v, ws, v.s_rmax, v.w_k);
  w.NextLine();
  PrintWidthVerdict(w, v.widthCheck);
}

// c = c_all + Ø_rang (+ the first layer's clear gap, when it has one), of
// the bars on the tensioned face.
void PrintBarCoverRow(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const bool top = v.hogging;
  // The tensioned face is the top when the moment hogs. The gap is read at index 1 of that face's
  // gap list only when the face has at least one layer; otherwise it is zero. A zero gap leaves
  // out both the "+ vahe" word and its number, so the symbolic and numeric parts stay aligned.
  const double gap = top ? (ws.layersC >= 1 ? ws.gapC[1] : 0) : (ws.layersT >= 1 ? ws.gapT[1] : 0);
  BlockLine line(w, w.leftMargin);
  line.T("Tõmbearmatuuri kaitsekiht c = c ").Sub("all ").T(" + Ø ").Sub("rang ");
  if (gap != 0) line.T(" + vahe");
  line.T(" = ").Val(top ? ws.c_top : ws.c_bot, "%1.1lf").T(" + ").Val(ws.phi_w, "%1.1lf");
  if (gap != 0) line.T(" + ").Val(gap, "%1.1lf");
  line.T(" = ").Val(v.c, "%1.1lf mm");
}

void PrintLoadCoefficientRow(ReportWriter& w, double k_t) {
  // Only the exact values 0.6 (short-term) and 0.4 (long-term) print a row. Any other k_t prints
  // nothing, leaving empty the line the caller opened.
  if (k_t == 0.6)
    BlockLine(w, w.leftMargin)
        .T("Lühiajalise koormuse koefitsent k")
        .Sub("t ")
        .T(" = ")
        .Val(k_t, "%1.3lf ");
  else if (k_t == 0.4)
    BlockLine(w, w.leftMargin)
        .T("Pikaajalise koormuse koefitsent k")
        .Sub("t ")
        .T(" = ")
        .Val(k_t, "%1.3lf ");
}

// 7.3.4(3): k_2 as entered for bending, (7.13) for a member wholly in tension.
void PrintK2Row(ReportWriter& w, const CrackBlockValues& v) {
  BlockLine line(w, w.leftMargin);
  line.T("Koefitsent k").Sub("2 ");
  // The (e_1+e_2)/(2e_1) form of (7.13) is shown only for a member wholly in tension; in bending
  // only the entered value follows.
  if (WhollyInTension(v))
    line.T(" = (").Sym("e").Sub("1 ").T("+").Sym("e").Sub("2 ").T(")/(2").Sym("e").Sub("1 ").T(")");
  line.T(" = ").Val(v.k_2, "%1.3lf ");
}

// Table 3.1: the formula f_ctm was worked with.
void PrintTensileStrengthRow(ReportWriter& w, const CalcWorkspace& ws) {
  BlockLine line(w, w.leftMargin);
  line.T("Betooni keskmine tõmbetugevus f ").Sub("ct,eff ").T(" = f ").Sub("ctm ");
  // Above 50 the logarithmic form is shown, with f_cm printed as f_ck + 8: f_ck = 60 prints ln(1 +
  // 68.0/10). Up to and including 50 the 0.30×f_ck^(2/3) form is shown. The final value is
  // ws.f_ctm in both cases.
  if (ws.f_ck > 50)
    line.T(" = 2,12×ln(1 + f ")
        .Sub("cm ")
        .T("/10) = 2,12×ln(1 + ")
        .Val(ws.f_ck + 8, "%3.1lf")
        .T("/10)");
  else
    line.T(" = 0.30×(f ").Sub("ck ").T(")").Sup(" 2/3 ");
  line.T(" = ").Val(ws.f_ctm, "%1.2lf MPa");
}

// 7.3.2(3), Figure 7.1: h_c,ef and its terms, A_c,eff and ρ_p,eff (7.10).
void PrintEffectiveTensionArea(ReportWriter& w, const CrackBlockValues& v) {
  const ServiceSection& s = v.section;
  // A member wholly in tension has no neutral axis in the section, so the (h-x_n)/3 term and its
  // number are both left out and min takes two values.
  const bool axis = !WhollyInTension(v);
  {
    BlockLine line(w, w.leftMargin);
    line.T("h ").Sub("c,ef ").T(" = min(2,5×(h-d)");
    if (axis) line.T("; (h-x ").Sub("n ").T(")/3");
    line.T("; h/2) = min(").Val(v.h_cef_bars, "%3.1lf");
    if (axis) line.T("; ").Val(v.h_cef_axis, "%3.1lf");
    line.T("; ").Val(v.h_cef_half, "%3.1lf").T(") = ").Val(v.h_cef, "%3.1lf mm");
  }
  w.NextLine();
  BlockLine(w, w.leftMargin)
      .T("A ")
      .Sub("c,eff ")
      .T(" = ")
      .Val(v.A_c_eff, "%3.1lf mm²")
      .T(";  ")
      .Sym("r ")
      .Sub("p,eff ")
      .T(" = A ")
      .Sub("s ")
      .T(" / A ")
      .Sub("c,eff ")
      .T(" = ")
      .Val(s.A_s, "%3.1lf")
      .T(" / ")
      .Val(v.A_c_eff, "%3.1lf")
      .T(" = ")
      .Val(v.rho_p_eff, "%1.5lf");
}

// 7.3.4(2): σ_s of the cracked section under M_Et, with N_Et when there is one.
void PrintSteelStress(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  // A nonzero N_Et means σ_s comes from the moment and the axial force together. No formula is
  // printed then, only the result, and the function returns before the pure-bending rows.
  if (ws.N_Et != 0) {
    BlockLine(w, L)
        .T("Praoga elemendi tõmbearmatuuri pinge ")
        .Sym("s ")
        .Sub("s ")
        .T(" koormustest M ")
        .Sub("Et ")
        .T(" ja N ")
        .Sub("Et ")
        .T(" koos");
    w.NextLine();
    BlockLine(w, L).Sym("s ").Sub("s ").T(" = ").Val(v.sigma_s_qp, "%3.1lf MPa");
    return;
  }
  BlockLine(w, L)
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
  w.NextLine();
  // The moment is printed as its absolute value, so a hogging M_Eqp shows as positive, and the
  // factor 10⁶ turns kNm into Nmm. For example, α_e = 6.5, M = 100, d - x_n = 300 and I_xn = 2×10⁹
  // give 6.5×100×300×10⁶ / 2×10⁹ = 97.5 MPa.
  BlockLine(w, L)
      .Sym("s ")
      .Sub("s ")
      .T(" = ")
      .Val(v.alpha_e, "%1.2lf")
      .T("×")
      .Val(std::abs(ws.M_Eqp), "%3.1lf")
      .T("×(")
      .Val(v.section.d, "%3.1lf")
      .T("-")
      .Val(v.x_n, "%3.1lf)")
      .T("×10")
      .Sup("6")
      .T(" / ")
      .Val(v.I_xn, "%5.1lf")
      .T(" = ")
      .Val(v.sigma_s_qp, "%3.1lf MPa");
}

// The title, M_cr and the quasi-permanent actions the widths are worked for.
void PrintCrackHeading(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  BlockLine(w, L + 10, kBold).T("PAINDEELEMENDI PRAGUDE ARVUTUS");
  w.NextLine();
  w.NextLine();
  BlockLine(w, L).T("Pragusi avav moment  M ").Sub("cr ").T(" = ").Val(v.M_cr, "%3.1lf kNm");
  w.NextLine();
  BlockLine(w, L)
      .T("Tõenäolisest koormusest paindemoment M ")
      .Sub("Et ")
      .T(" = ")
      .Val(ws.M_Eqp, "%3.1lf kNm");
  w.NextLine();
  BlockLine(w, L)
      .T("Tõenäolisest koormusest normaaljõud N ")
      .Sub("Et ")
      .T(" = ")
      .Val(ws.N_Et, "%3.1lf kN")
      .T(" (surve positiivne)");
  // The hogging row follows only when v.hogging is set; it states that the top bars are the
  // tension steel.
  if (v.hogging) {
    w.NextLine();
    BlockLine(w, L, kBold)
        .T("M ")
        .Sub("Et ")
        .T(" < 0: tõmmatud on ülemine serv, tõmbearmatuur on ülemised vardad");
  }
}

// (7.8) and the coefficients of (7.11).
void PrintWidthExpression(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  w.NextLine();
  // The three NextLine calls leave a gap above this row, and the code reference is padded with
  // spaces into the same row.
  BlockLine(w, L)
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
      .T("                 EVS-EN 1992-1-1:2007  avaldis (7.8) ");
  w.NextLine();
  {
    BlockLine line(w, L);
    line.T("on teisendatav järgmisele kujule:").T(" w");
    AppendWidthFormula(line);
  }
  w.NextLine();
  BlockLine(w, L).T("h ").Sub("c,ef ").T(" = min[2,5×(h-d); (h-x)/3; h/2]");
  w.NextLine();
  BlockLine(w, L).T("Koefitsent k").Sub("1 ").T(" = ").Val(ws.k_1, "%1.3lf");
  w.NextLine();
  PrintK2Row(w, v);
  w.NextLine();
  BlockLine(w, L).T("Koefitsent k").Sub("3 ").T(" = ").Val(ws.k_3, "%1.3lf ");
  w.NextLine();
  BlockLine(w, L).T("Koefitsent k").Sub("4 ").T(" = ").Val(ws.k_4, "%1.3lf ");
  w.NextLine();
  PrintLoadCoefficientRow(w, ws.k_t);
  w.NextLine();
  PrintTensileStrengthRow(w, ws);
  w.NextLine();
  // The cover row closes this part; its c is the one that the spacing test and both spacing rules
  // print.
  PrintBarCoverRow(w, v, ws);
}

// " = a / b = a/b" ending a ratio's row.
void AppendRatio(BlockLine& line, double a, double b, double ratio) {
  // The ratio is passed in rather than worked out here, so the α_e row can print v.alpha_e while
  // the other rows divide inline.
  line.T(" = ").Val(a, "%3.1lf").T(" / ").Val(b, "%3.1lf").T(" = ").Val(ratio, "%1.5lf");
}

// The bars' equivalent diameter and the section's ratios.
void PrintSectionRatios(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  const ServiceSection& s = v.section;
  w.NextLine();
  BlockLine(w, L)
      .T("Tõmbevarda ekvivalentläbimõõt Ø ")
      .Sub("eq")
      .T(" = ")
      .Val(s.phi_eq, "%3.1lf mm ");
  w.NextLine();
  // β = A'_s/A_s; for example, A'_s = 402 and A_s = 1257 give 0.31981.
  AppendRatio(BlockLine(w, L).T("Koefitsent ").Sym("b ").T(" = A' ").Sub("s ").Sym("/A ").Sub("s "),
              s.A_s2, s.A_s, s.A_s2 / s.A_s);
  w.NextLine();
  AppendRatio(BlockLine(w, L).T("Koefitsent ").Sym("d ").T(" = d ").T("/ H ").Sub(" "), s.d, s.h,
              s.d / s.h);
  w.NextLine();
  AppendRatio(BlockLine(w, L).T("Koefitsent ").Sym("d ").T("' = d' ").T("/ H ").Sub(" "), s.d2, s.h,
              s.d2 / s.h);
  w.NextLine();
  AppendRatio(BlockLine(w, L)
                  .T("Koefitsent ")
                  .Sym("r ")
                  .Sub("s ")
                  .T(" =  A")
                  .Sub("s ")
                  .T(" / A  ")
                  .Sub("c ")
                  .Sub(" ")
                  .T("  "),
              s.A_s, s.A_c, s.A_s / s.A_c);
  w.NextLine();
  AppendRatio(BlockLine(w, L)
                  .T("Elastsusmoodulite suhe ")
                  .Sym("a ")
                  .Sub("e ")
                  .T(" =  E")
                  .Sub("s ")
                  .T(" / E  ")
                  .Sub("cm ")
                  .Sub(" ")
                  .T("  "),
              ws.E_s, ws.E_cm, v.alpha_e);
}

// The neutral axis of the cracked section.
void PrintNeutralAxis(ReportWriter& w, const CrackBlockValues& v) {
  const int L = w.leftMargin;
  const ServiceSection& s = v.section;
  w.NextLine();
  BlockLine(w, L).T("Praoga ristlõike 0-joon x ").Sub(" n");
  w.NextLine();
  BlockLine(w, L).T("x ").Sub("n ").T(" = ").Val(v.x_n, "%3.2lf mm");
  w.NextLine();
  // ξ = x_n/h is divided here; for example, x_n = 150 and h = 500 give 0.30000.
  BlockLine(w, L)
      .Sym("z")
      .T(" = x ")
      .Sub("n ")
      .T("/h ")
      .T(" = ")
      .Val(v.x_n, "(%3.2lf)")
      .T("/")
      .Sub(" ")
      .Val(s.h, "(%3.2lf)")
      .T(" = ")
      .Sub(" ")
      .Val(v.x_n / s.h, "%1.5lf");
}

// A_c,eff, the bar stress at cracking and the cracked stiffness.
void PrintCrackingStress(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  const int L = w.leftMargin;
  w.NextLine();
  PrintEffectiveTensionArea(w, v);
  w.NextLine();
  BlockLine(w, L)
      .T("Tõmbearmatuuri pinge prao tekkimisel ")
      .Sym("s ")
      .Sub("s,cr ")
      .T(" = ")
      .T("k")
      .Sub("t ")
      .T("×")
      .T("f")
      .Sub("ct,eff")
      .T("/")
      .Sym("r ")
      .Sub("p,eff")
      .T("×[1 + ")
      .Sym("a ")
      .Sub("e")
      .T("×")
      .Sym("r ")
      .Sub("p,eff")
      .T("]");
  w.NextLine();
  // The numbers row uses ws.f_ctm for f_ct,eff, as the strength row set the two equal. For
  // example, k_t = 0.4, f_ctm = 2.90, ρ_p,eff = 0.02 and α_e = 6.5 read 0.4×2.90/0.02×(1+0.13) =
  // 65.5 MPa. The value printed at the end is v.sigma_s_cr.
  BlockLine(w, L)
      .Sym("s ")
      .Sub("s,cr ")
      .T(" = ")
      .Val(ws.k_t, "%1.3lf")
      .T("×")
      .Val(ws.f_ctm, "%3.2lf")
      .T("/")
      .Val(v.rho_p_eff, "%1.5lf")
      .T("×(1+")
      .Val(v.alpha_e, "%1.3lf")
      .T("×")
      .Val(v.rho_p_eff, "%1.5lf")
      .T(")")
      .T(" = ")
      .Val(v.sigma_s_cr, "%3.1lf MPa ");
  w.NextLine();
  BlockLine(w, L)
      .T("Praoga elemendi inertsmoment I ")
      .Sub("xn ")
      .T(" = ")
      .Val(v.I_xn, "%3.1lf")
      .T(" mm")
      .Sup("4");
}

// The bar spacing and the two rules for s_r,max of 7.3.4(3).
void PrintSpacingRules(ReportWriter& w, const CrackBlockValues& v) {
  const int L = w.leftMargin;
  const ServiceSection& s = v.section;
  w.NextLine();
  BlockLine(w, L)
      .T("Tõmbearmatuuri varraste vahe a ")
      .Sub("s ")
      .T(" = ")
      .Val(s.s_bars, "%3.2lf mm");
  w.NextLine();
  // Both rules are always printed here; the branch printed after them shows which one applies to
  // the block's values.
  BlockLine(w, L).T("Kui tõmbevarraste vahe a ").Sub("s ").T(" <= 5(c+Ø/2), siis");
  w.NextLine();
  {
    BlockLine line(w, L);
    line.T("s ").Sub("r,max ").T(" = ");
    AppendSpacingFormula(line);
  }
  w.NextLine();
  BlockLine(w, L).T("Kui tõmbevarraste vahe a ").Sub("s ").T(" > 5(c+Ø/2), siis");
  w.NextLine();
  BlockLine(w, L).T("s ").Sub("r,max ").T(" = 1,3(h-x ").Sub("n ").T(")");
}

}  // namespace

void PrintCrackBlock(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws) {
  PrintCrackHeading(w, v, ws);
  PrintWidthExpression(w, v, ws);
  PrintSectionRatios(w, v, ws);
  PrintNeutralAxis(w, v);
  PrintCrackingStress(w, v, ws);
  w.NextLine();
  PrintSteelStress(w, v, ws);
  w.NextLine();
  PrintStressCheck(w, v);
  PrintSpacingRules(w, v);

  // Each branch is printed under its own flag, and the minimum crack steel follows whichever of
  // them ran.
  if (v.barsFarApart) PrintBarsFarApart(w, v, ws);
  if (v.barsClose) PrintBarsClose(w, v, ws);
  PrintMinimumSteel(w, v.minimumSteel);
}
