/*
 * Computes and prints the required reinforcement of a T-beam whose neutral axis lies in the web.
 * ComputeWebCase fills the working values first. PrintWebCase then reads them back through p.ws
 * and writes, for each step, the formula, the substituted numbers and the result, so every printed
 * number is one the computation left. PrintWebCase branches on M_Ed against the balanced moment
 * M_bal and on whether the compression bars yield. The balanced moment and the area steps record
 * their results on the pass.
 */
#include "calc/RequiredSteelWeb.h"

#include "calc/RequiredSteelLines.h"
#include "report/ReportPass.h"

using namespace required;

namespace {

// Tension area that balances the whole balanced compression zone, the web
// block 0.8·ξ_bal·d deep and the flange overhangs, at α_cc·f_ck/γ_c.
double BalancedZoneArea(const CalcWorkspace& ws) {
  // Worked example with ξ_bal = 0.45, d = 500, b_w = 300, b_f = 800 and h_f = 150. The web block
  // is 0.8·0.45·500·300 = 54000 mm² and the overhangs are 500·150 = 75000 mm², together 129000
  // mm². At 1/1.5·30 = 20 MPa that is 2 580 000 N, and dividing by 500/1.15 gives about 5934 mm².
  return (0.8 * ws.xi_lim * ws.d * ws.b_w + (ws.b_f - ws.b_w) * ws.h_f) *
         (ws.alpha_cc / ws.gamma_c) * ws.f_ck * ws.gamma_s / ws.f_yk;
}

// Prints the formula, then the same terms with numbers, then the result on a third line. runX
// after the closing " = " is kept across Down, which puts runX back at the margin, so the result
// is set under the tail of the numbers line, a fixed distance to its left.
void PrintBalancedMoment(ReportPass& p) {  // W1, W2, W3
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("M "), Sub("bal "), Txt(" = ")});
  Text(p, {Txt("K "), Sub("bal "), Txt("×f ")});
  Text(p, {Sub("ck"), Txt("×t ")});
  Text(p, {Sub("w "), Txt("×d² + ")});
  Text(p, {GrkText("a "), Sub("cc"), Txt(" / ")});
  Text(p, {GrkText("g "), Sub("c"), Txt("×f ")});
  Text(p, {Sub("ck"), Txt("×t "), Sub("f")});
  Text(p, {Txt("×(b "), Sub("f"), Txt(" - t ")});
  Text(p, {Sub("w"), Txt(")×(d - 0,5×t "), Sub("f")});
  Text(p, {Txt(" )")});
  Down(p, 1);
  Value(p, {Txt("M "), Sub("bal "), Txt(" = (")}, ws.K_bal, "%1.3lf");
  Value(p, {Txt("×")}, ws.f_ck, "%3.0lf");
  Value(p, {Txt("×")}, ws.b_w, "%3.1lf");
  Value(p, {Txt("×")}, ws.d, "%3.1lf²");
  Value(p, {Txt("+")}, ws.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, ws.gamma_c, "%1.1lf");
  Value(p, {Txt("×")}, ws.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, ws.h_f, "%3.1lf");
  Value(p, {Txt("×(")}, ws.b_f, "%3.1lf");
  Value(p, {Txt("-")}, ws.b_w, "%3.1lf");
  Value(p, {Txt(")×(")}, ws.d, "%3.1lf");
  Value(p, {Txt("-0,5×")}, ws.h_f, "%3.1lf))");
  Text(p, {Txt(" / 10 "), Sup("6 "), Txt(" = ")});
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 125;
  Value(p, {Txt(" = ")}, ws.M_bal, "%3.1lf kNm ");
  p.RecordResult("M_bal", ws.M_bal);
}

// needed must be the test PrintWebCase branches on, so the sign and verdict printed here agree
// with the lines that follow.
void PrintMomentDecision(ReportPass& p, bool needed) {  // DW1, DW2
  const CalcWorkspace& ws = p.ws;
  Value(p, {Txt("M "), Sub("Ed ")}, ws.M_Ed, " = %3.1lf ");
  if (needed)
    Value(p, {Txt(" >  M "), Sub("bal ")}, ws.M_bal, " = %#.1lf ");
  else
    Value(p, {Txt(" < M "), Sub("bal ")}, ws.M_bal, " = %3.1lf ");
  p.runX += 20;
  Text(p, {Txt(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!"), Txt(" ")});
}

// WA1 and WA2; compression bars that do not yield add their force at σ_sc,
// so the formula and its numbers then carry γ_a·σ_sc,a/f_yk,a as well.
void PrintBalancedZoneArea(ReportPass& p, bool yields) {
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("{0,8×"), GrkText("x "), Sub("bal ")});
  Text(p, {Txt("×d×t "), Sub("w ")});
  Text(p, {Txt(" + t "), Sub("f "), Txt("×(b ")});
  Text(p, {Sub("f "), Txt(" - t "), Sub("w ")});
  Text(p, {Txt(")} × "), GrkText("a "), Sub("cc ")});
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
  Value(p, {Txt("A "), Sub("s "), Txt(" = {0,8×")}, ws.xi_lim, "%1.2lf");
  Value(p, {Txt("×")}, ws.d, "%3.1lf");
  Value(p, {Txt("×")}, ws.b_w, "%3.1lf");
  Value(p, {Txt(" + ")}, ws.h_f, "%3.1lf");
  Value(p, {Txt("×(")}, ws.b_f, "%3.1lf");
  Value(p, {Txt(" - ")}, ws.b_w, "%3.1lf");
  Value(p, {Txt(")}×")}, ws.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, ws.gamma_c, "%1.2lf");
  Value(p, {Txt("×")}, ws.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt(" / ")}, ws.f_yk, "%1.2lf");
  Value(p, {Txt(" + ")}, ws.A_s2_req, "%3.1lf");
  // These extra factors appear only for bars that do not yield, matching the second branch of
  // ComputeWebCase; the printed γ_a takes the value gamma_s.
  if (!yields) {
    Value(p, {Txt("×")}, ws.gamma_s, "%1.2lf");
    Value(p, {Txt("×")}, ws.sigma_sc, "%3.1lf");
    Value(p, {Txt(" / ")}, ws.f_yk, "%3.1lf");
  }
  Value(p, {Txt(" = ")}, ws.A_s_req, "%3.1lf mm²");
  p.RecordResult("A_s_req", ws.A_s_req);
}

// Shown only when no compression steel is needed, so the A_s_req it prints is the one the last
// statement of ComputeWebCase wrote.
void PrintFlangeMomentArea(ReportPass& p) {  // WN1, WN2, WN3
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {GrkText("g "), Sub("a "), Txt("×{M ")});
  Text(p, {Sub("Ed "), Txt(" + "), GrkText("a ")});
  Text(p, {Sub("cc "), Txt(" / "), GrkText("g ")});
  Text(p, {Sub("c "), Txt("xf "), Sub("ck")});
  Text(p, {Txt("×s×t "), Sub("w"), Txt("(0,5×s - 0,5×t")});
  Text(p, {Sub("f "), Txt(")} / (f "), Sub("yk,a ")});
  Text(p, {Txt("×(d - 0,5×t "), Sub("f "), Txt("))")});
  Down(p, 1);
  Value(p, {Txt("A"), Sub("s "), Txt(" = ")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt("×{10 "), Sup("6 "), Txt("×")}, ws.M_Ed, "%3.1lf");
  Value(p, {Txt("+")}, ws.alpha_cc, "%1.2lf");
  Value(p, {Txt(" / ")}, ws.gamma_c, "%1.2lf");
  Value(p, {Txt("×")}, ws.f_ck, "%3.1lf");
  Value(p, {Txt("×")}, ws.s_bal, "%3.1lf");
  Value(p, {Txt("×")}, ws.b_w, "%3.1lf");
  Value(p, {Txt("×(0,5×")}, ws.s_bal, "%3.1lf");
  Value(p, {Txt(" - 0,5×")}, ws.h_f, "%3.1lf");
  Value(p, {Txt(")} / [")}, ws.f_yk, "%3.1lf");
  Value(p, {Txt("×(")}, ws.d, "%3.1lf");
  Value(p, {Txt(" - 0,5×")}, ws.h_f, "%3.1lf");
  Text(p, {Txt(")] =")});
  const int end = p.runX;
  Down(p, 1);
  p.runX = end - 150;
  Value(p, {Txt("= ")}, ws.A_s_req, "%3.1lf mm²");
  p.RecordResult("s_bal", ws.s_bal);
  p.RecordResult("A_s_req", ws.A_s_req);
}

}  // namespace

// Must run before PrintWebCase. Moments are in kNm and areas in mm², hence the factor 1e6 that
// turns kNm into N·mm.
void ComputeWebCase(CalcWorkspace& ws) {
  ws.K_bal = BalancedCoefficient(ws);
  ws.d_piir = YieldLimitRatio(ws);
  const double concrete = ws.alpha_cc / ws.gamma_c * ws.f_ck;
  // The web block at the balanced state and the flange overhangs, whose
  // force acts at h_f/2 below the top.
  ws.M_bal = (ws.K_bal * ws.f_ck * ws.b_w * ws.d * ws.d +
              concrete * ws.h_f * (ws.b_f - ws.b_w) * (ws.d - 0.5 * ws.h_f)) /
             1e6;

  // Force equilibrium: the tension steel balances the balanced concrete zone
  // and the compression steel at the stress it reaches.
  if (CompressionSteelYields(ws)) {
    // The moment above M_bal is carried by a steel couple with lever arm d − d2 at f_yk/γ_s. For
    // example, 100 kNm, d − d2 = 450 mm, f_yk = 500 and γ_s = 1.15 give 1e8·1.15/(450·500) ≈ 511
    // mm².
    ws.A_s2_req = (ws.M_Ed - ws.M_bal) * 1e6 * ws.gamma_s / ((ws.d - ws.d2) * ws.f_yk);
    ws.A_s_req = BalancedZoneArea(ws) + ws.A_s2_req;
  } else {
    // Elastic bars work at σ_sc, already a design stress, so no γ_s enters their area; the tension
    // steel then matches only their force A_s2_req·σ_sc.
    ws.sigma_sc = BalancedCompressionStress(ws);
    ws.A_s2_req = (ws.M_Ed - ws.M_bal) * 1e6 / ((ws.d - ws.d2) * ws.sigma_sc);
    ws.A_s_req = BalancedZoneArea(ws) + ws.A_s2_req * ws.gamma_s * ws.sigma_sc / ws.f_yk;
  }

  // Without compression steel: moments about the middle of the flange.
  if (ws.M_bal > ws.M_Ed)
    ws.A_s_req = (ws.M_Ed * 1e6 + concrete * ws.s_bal * ws.b_w * (0.5 * ws.s_bal - 0.5 * ws.h_f)) *
                 ws.gamma_s / ((ws.d - 0.5 * ws.h_f) * ws.f_yk);
}

// Every PrintAreaVerdict comes right after a Down, as it requires; the compression area is printed
// before the tension area that depends on it.
void PrintWebCase(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  PrintCaseHeader(p, "Vajaliku armatuuri pindala arvutus kui 0-joon T-tala seinas");
  Down(p, 1);
  PrintBalancedMoment(p);

  const bool needed = ws.M_Ed > ws.M_bal;
  Down(p, 1);
  PrintMomentDecision(p, needed);
  if (!needed) {
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintFlangeMomentArea(p);
    Down(p, 1);
    PrintAreaVerdict(p, false);
    return;
  }
  Down(p, 1);
  PrintYieldLimit(p);
  // This is the same test ComputeWebCase made, on the values it left in ws, so the printed branch
  // matches the computed one.
  const bool yields = CompressionSteelYields(ws);
  Down(p, 1);
  PrintYieldTest(p, yields);
  if (yields) {
    Down(p, 1);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintYieldingCompressionArea(p);
    Down(p, 1);
    PrintAreaVerdict(p, true);
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintBalancedZoneArea(p, true);
    Down(p, 1);
    PrintAreaVerdict(p, false);
  } else {
    Down(p, 1);
    PrintCompressionStress(p);
    Down(p, 2);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintElasticCompressionArea(p);
    Down(p, 2);
    PrintAreaVerdict(p, true);
    Down(p, 2);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintBalancedZoneArea(p, false);
    Down(p, 2);
    PrintAreaVerdict(p, false);
  }
}
