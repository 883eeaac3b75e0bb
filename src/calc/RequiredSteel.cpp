#include "calc/RequiredSteel.h"

#include <cmath>

#include "calc/RequiredSteelLines.h"
#include "calc/RequiredSteelWeb.h"
#include "report/ReportPass.h"

using namespace required;

namespace {

bool IsTSection(const CalcWorkspace& ws) {
  return ws.b_f > 0 && ws.h_f > 0 && ws.b_w > 0 && ws.h_w > 0;
}

// Moment the full flange depth carries, kNm.
double FlangeCapacity(const CalcWorkspace& ws) {
  return ws.alpha_cc * ws.f_ck * ws.b_f * ws.h_f * (ws.d - 0.5 * ws.h_f) / (ws.gamma_c * 1e6);
}

// Compression steel is needed when K exceeds K_bal. Written so that a K that
// is not a number takes the same branch in the calculation and on paper.
bool NeedsCompressionSteel(const CalcWorkspace& ws) { return ws.K > ws.K_bal; }

// The flange and rectangular cases: a rectangular compression zone of width b.
void ComputeRectangularZone(CalcWorkspace& ws, double b) {
  ws.K_bal = BalancedCoefficient(ws);
  ws.K = ws.M_Ed * 1e6 / (ws.f_ck * b * ws.d * ws.d);
  ws.d_piir = YieldLimitRatio(ws);
  ws.M_bal = ws.K_bal * ws.f_ck * b * ws.d * ws.d / 1e6;

  const double concreteShare =
      ws.M_bal * 1e6 * ws.gamma_s / (ws.f_yk * ws.d * (1 - 0.4 * ws.xi_lim));
  if (CompressionSteelYields(ws)) {
    ws.A_s2_req = (ws.M_Ed - ws.M_bal) * 1e6 * ws.gamma_s / ((ws.d - ws.d2) * ws.f_yk);
    ws.A_s_req = concreteShare + ws.A_s2_req;
  } else {
    ws.sigma_sc = BalancedCompressionStress(ws);
    ws.A_s2_req = (ws.M_Ed - ws.M_bal) * 1e6 / ((ws.d - ws.d2) * ws.sigma_sc);
    ws.A_s_req = concreteShare + ws.A_s2_req * ws.gamma_s * ws.sigma_sc / ws.f_yk;
  }

  if (!NeedsCompressionSteel(ws)) {
    ws.z = (0.5 + std::sqrt(0.25 - ws.K * ws.gamma_c / (2 * ws.alpha_cc))) * ws.d;
    ws.A_s_req = ws.gamma_s * ws.M_Ed * 1e6 / (ws.f_yk * ws.z);
  }
}

// --- lines of the flange and rectangular cases --------------------------------

void PrintMomentCoefficient(ReportPass& p, bool flange) {  // R1, R1r
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("K "), Txt(" = ")});
  Text(p, {Txt("M "), Sub("Ed "), Txt(" / (f ")});
  if (flange) {
    Text(p, {Sub("ck"), Txt("×b "), Sub("f ")});
    Text(p, {Txt("×d²) =")});
  } else {
    Text(p, {Sub("ck"), Txt("×b×d²) = "), Txt(" ")});
  }
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, ws.M_Ed, "%3.1lf");
  Value(p, {Txt(" / (")}, ws.f_ck, "%2.0lf");
  Value(p, {Txt("×")}, flange ? ws.b_f : ws.b_rect, "%3.1lf");
  Value(p, {Txt("×")}, ws.d, "%3.1lf²");
  Value(p, {Txt(") = ")}, ws.K, "%1.3lf");
  p.RecordResult("K", ws.K);
}

void PrintBalancedMoment(ReportPass& p, bool flange) {  // R2, R2r
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("M "), Sub("bal "), Txt(" = ")});
  Text(p, {Txt("K "), Sub("bal "), Txt("×f ")});
  if (flange) {
    Text(p, {Sub("ck "), Txt("×b ")});
    Text(p, {Sub("f "), Txt("×d² = ")});
  } else {
    Text(p, {Sub("ck "), Txt("×b×d² = ")});
  }
  Value(p, {}, ws.K_bal, "%1.3lf");
  Value(p, {Txt("×")}, ws.f_ck, "%3.0lf");
  Value(p, {Txt("×")}, flange ? ws.b_f : ws.b_rect, "%3.1lf");
  Value(p, {Txt("×")}, ws.d, "%1.2lf²");
  Value(p, {Txt(" / 10 "), Sup("6 "), Txt(" = ")}, ws.M_bal, "%3.1lf kNm ");
  p.RecordResult("M_bal", ws.M_bal);
}

void PrintCoefficientDecision(ReportPass& p, bool needed) {  // D1, D2
  const CalcWorkspace& ws = p.ws;
  Value(p, {Txt("K "), Sub("bal ")}, ws.K_bal, " = %1.3lf ");
  Value(p, {Txt(needed ? " <  K " : " >  K "), Sub(" ")}, ws.K, " = %1.3lf ");
  p.runX += 20;
  Text(p, {Txt(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!"), Txt(" ")});
}

// The start of A1 and A2: the concrete share of the balanced state.
void PrintConcreteShareFormula(ReportPass& p) {
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("M ")});
  Text(p, {Sub("bal "), Txt("× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  Text(p, {Txt("×d×(1-0,4×"), GrkText("x "), Sub("bal ")});
}

void PrintConcreteShareNumbers(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, ws.M_bal, "%3.1lf");
  Value(p, {Txt("×")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, ws.f_yk, "%3.0lf");
  Value(p, {Txt("×")}, ws.d, "%3.1lf");
  Value(p, {Txt("×(1-0,4×")}, ws.xi_lim, "%1.3lf");
  Value(p, {Txt(")) +  ")}, ws.A_s2_req, "%3.1lf");
}

void PrintYieldingTensionArea(ReportPass& p) {  // A1
  PrintConcreteShareFormula(p);
  Text(p, {Txt(")) + A'"), Sub("s "), Txt(" = ")});
  PrintConcreteShareNumbers(p);
  Value(p, {Txt(" = ")}, p.ws.A_s_req, "%3.1lf mm²");
  p.RecordResult("A_s_req", p.ws.A_s_req);
}

void PrintElasticTensionArea(ReportPass& p) {  // A2, then A3 on the next line
  const CalcWorkspace& ws = p.ws;
  PrintConcreteShareFormula(p);
  Text(p, {Txt(")) + A'"), Sub("s "), Txt("×")});
  Text(p, {GrkText("g "), Sub("a "), Txt("×")});
  Text(p, {GrkText("s "), Sub("sc,a "), Txt(" / ")});
  Text(p, {Txt("f "), Sub("yk,a ")});
  Down(p, 1);
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  PrintConcreteShareNumbers(p);
  Value(p, {Txt("×")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt("×")}, ws.sigma_sc, "%3.1lf");
  Value(p, {Txt(" / ")}, ws.f_yk, "%3.1lf");
  Value(p, {Txt(" = ")}, ws.A_s_req, "%3.1lf mm²");
  p.RecordResult("A_s_req", ws.A_s_req);
}

void PrintLeverArm(ReportPass& p) {  // S1
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("z"), Txt(" = ")});
  Text(p, {Txt("d×(0,5+(0,25-K×"), GrkText("g "), Sub("c")});
  Text(p, {Txt(" / "), Txt("(2×"), GrkText("a ")});
  Text(p, {Sub("cc"), Txt(") "), Sup("0,5")});
  Value(p, {Txt(") = ")}, ws.d, "%3.1lf");
  Value(p, {Txt("× (0,5+(0,25-")}, ws.K, "%1.3lf");
  Value(p, {Txt("×")}, ws.gamma_c, "%1.2lf");
  Value(p, {Txt("/ (2×")}, ws.alpha_cc, "%1.2lf");
  Value(p, {Txt(")"), Sup("0,5"), Txt(") = ")}, ws.z, "%3.1lf mm");
  p.RecordResult("z", ws.z);
}

void PrintLeverArmTensionArea(ReportPass& p) {  // S2
  const CalcWorkspace& ws = p.ws;
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("M ")});
  Text(p, {Sub("Ed "), Txt("× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  Text(p, {Txt("×"), Txt("z"), Txt(") = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, ws.M_Ed, "%3.1lf");
  Value(p, {Txt("×")}, ws.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, ws.f_yk, "%3.0lf");
  Value(p, {Txt("×")}, ws.z, "%3.1lf");
  Value(p, {Txt(") = ")}, ws.A_s_req, "%3.1lf mm²");
  p.RecordResult("A_s_req", ws.A_s_req);
}

void PrintRectangularZone(ReportPass& p, bool flange) {
  const CalcWorkspace& ws = p.ws;
  PrintCaseHeader(p, flange ? "Vajaliku armatuuri pindala arvutus kui 0-joon jääb T-tala vöösse "
                            : "Vajaliku armatuuri pindala arvutus ");
  Down(p, 1);
  PrintMomentCoefficient(p, flange);
  Down(p, 1);
  PrintBalancedMoment(p, flange);

  const bool needed = NeedsCompressionSteel(ws);
  Down(p, 1);
  PrintCoefficientDecision(p, needed);
  if (!needed) {
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintLeverArm(p);
    Down(p, 1);
    PrintLeverArmTensionArea(p);
    Down(p, 1);
    PrintAreaVerdict(p, false);
    return;
  }
  Down(p, 1);
  PrintYieldLimit(p);
  if (CompressionSteelYields(ws)) {
    Down(p, 1);
    PrintYieldTest(p, true);
    Down(p, 1);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintYieldingCompressionArea(p);
    Down(p, 1);
    PrintAreaVerdict(p, true);
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintYieldingTensionArea(p);
    Down(p, 1);
    PrintAreaVerdict(p, false);
  } else {
    Down(p, 1);
    PrintYieldTest(p, false);
    Down(p, 1);
    PrintCompressionStress(p);
    Down(p, 2);
    PrintCompressionAreaTitle(p);
    Down(p, 1);
    PrintElasticCompressionArea(p);
    Down(p, 2);
    // The flange case's report has always shown this "Korras!" in normal weight.
    PrintAreaVerdict(p, true, flange ? kNormal : kBold);
    Down(p, 2);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintElasticTensionArea(p);
    Down(p, 2);
    PrintAreaVerdict(p, false);
  }
}

}  // namespace

RequiredSteelCase ComputeRequiredSteel(CalcWorkspace& ws) {
  if (!IsTSection(ws)) {
    ws.b_rect = ws.b_w != 0 ? ws.b_w : ws.b_f;
    ComputeRectangularZone(ws, ws.b_rect);
    return RequiredSteelCase::Rectangular;
  }
  ws.M_f = FlangeCapacity(ws);
  ws.s_bal = 0.8 * ws.xi_lim * ws.d;
  if (ws.M_f >= ws.M_Ed) {
    ComputeRectangularZone(ws, ws.b_f);
    return RequiredSteelCase::Flange;
  }
  // Every other T-section, also one whose M_f is not a number (no tension
  // bars), takes the web case, so the block always shows a case.
  ComputeWebCase(ws);
  return RequiredSteelCase::Web;
}

void PrintRequiredSteelBlock(ReportPass& p) {
  const RequiredSteelCase which = ComputeRequiredSteel(p.ws);
  Down(p, 2);
  p.runX = p.leftMargin + 10;
  Text(p, {Txt("VAJALIKU PAINDEARMATUURI ARVUTUS")}, kBold);
  switch (which) {
    case RequiredSteelCase::Rectangular:
      p.RecordResult("b_rect", p.ws.b_rect);
      PrintRectangularZone(p, false);
      break;
    case RequiredSteelCase::Flange:
      p.RecordResult("M_f", p.ws.M_f);
      PrintRectangularZone(p, true);
      break;
    case RequiredSteelCase::Web:
      p.RecordResult("M_f", p.ws.M_f);
      PrintWebCase(p);
      break;
  }
}
