#include "calc/Bending.h"

#include <array>
#include <string_view>

#include "report/DataBlocks.h"
#include "report/ReportPass.h"
#include "report/RunPieces.h"
#include "report/TextRuns.h"

namespace {

double DesignYieldStrength(const CalcWorkspace& ws) { return ws.f_yk / ws.gamma_s; }

// Stress of a steel at strain `eps`: elastic, capped at the design yield
// strength (no lower cap, so compression steel above the neutral axis may
// come out in tension).
double SteelStress(double eps, double E_s, double f_yd) {
  const double sigma = eps * E_s;
  return sigma > f_yd ? f_yd : sigma;
}

// Depth of the concrete compression resultant below the top face for a
// stress block of depth y: the block alone while it stays in the flange,
// otherwise the web block and the flange overhangs together.
double LeverDepth(const CalcWorkspace& ws, double y) {
  if (y <= ws.h_f) return y / 2;
  return (ws.b_w * y * y / 2 + (ws.b_f - ws.b_w) * ws.h_f * ws.h_f / 2) /
         (ws.b_w * y + (ws.b_f - ws.b_w) * ws.h_f);
}

void SteelStates(CalcWorkspace& ws, double f_yd) {
  ws.eps_s2 = (ws.x - ws.d2) * ws.eps_cu / ws.x;
  ws.eps_s = ws.eps_cu * (ws.d - ws.x) / ws.x;
  ws.sigma_s2 = SteelStress(ws.eps_s2, ws.E_s, f_yd);
  ws.F_s2 = ws.sigma_s2 * ws.A_s2 / 1000;
  ws.sigma_s = SteelStress(ws.eps_s, ws.E_s, f_yd);
  ws.F_s = ws.sigma_s * ws.A_s / 1000;
}

void WithCompressionSteel(CalcWorkspace& ws, double f_yd) {
  ws.y = (ws.A_s - ws.A_s2) * ws.f_yk / (ws.f_cd * ws.b * ws.gamma_s);
  ws.x = ws.y / 0.8;
  SteelStates(ws, f_yd);
  const bool hasFlange = ws.h_f > 0 || ws.b_f > 0;
  if (ws.y > ws.h_f && hasFlange)
    ws.y = (ws.F_s - ws.F_s2) * 1000 * ws.gamma_c / (ws.alpha_cc * ws.f_ck * ws.b_w) -
           ws.b_f * ws.h_f / ws.b_w + ws.h_f;
  ws.x = ws.y / 0.8;
  ws.z_c = LeverDepth(ws, ws.y);
  SteelStates(ws, f_yd);
  ws.M_Rd = ((ws.d - ws.z_c) * ws.F_s + (ws.z_c - ws.d2) * ws.F_s2) / 1000;
}

void WithoutCompressionSteel(CalcWorkspace& ws, double f_yd) {
  ws.A_s2 = 0;
  ws.eps_s2 = ws.sigma_s2 = ws.F_s2 = 0;
  ws.y = ws.y_0;
  ws.x = ws.x_0;
  ws.eps_s = ws.eps_cu * (ws.d - ws.x) / ws.x;
  ws.sigma_s = SteelStress(ws.eps_s, ws.E_s, f_yd);
  ws.F_s = ws.sigma_s * ws.A_s / 1000;
  ws.z_c = LeverDepth(ws, ws.y);
  ws.M_Rd = (ws.d - ws.z_c) * ws.F_s / 1000;
}

// --- printing ---------------------------------------------------------------

// s_z written out for a block that reaches the web, then with its numbers.
void PrintFlangedLeverArm(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("s "), Sub("z"), Txt(" = [s×t ")});
  Text(p, p.runX, p.lineY, {Sub("w "), Txt("×s/2 + t "), Sub("f ")});
  Text(p, p.runX, p.lineY, {Txt("×(b "), Sub("f "), Txt(" - t")});
  Text(p, p.runX, p.lineY, {Sub("w "), Txt(")×t "), Sub("f ")});
  Text(p, p.runX, p.lineY, {Txt("/2 ] / "), Txt("[s×t "), Sub("w ")});
  Text(p, p.runX, p.lineY, {Txt(" + t "), Sub("f "), Txt("×(b ")});
  Text(p, p.runX, p.lineY, {Sub("f "), Txt(" - t "), Txt("w )]")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("s "), Sub("z "), Txt(" = [")}, ws.y, "%3.3lf×");
  Value(p, p.runX, p.lineY, {}, ws.b_w, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt("×")}, ws.y, "%3.1lf/2 ");
  Value(p, p.runX, p.lineY, {Txt(" + ")}, ws.h_f, "%3.1lf×(");
  Value(p, p.runX, p.lineY, {}, ws.b_f, "%3.1lf - ");
  Value(p, p.runX, p.lineY, {}, ws.b_w, "%3.1lf)× ");
  Value(p, p.runX, p.lineY, {}, ws.h_f, "%3.1lf/2]");
  Value(p, p.runX, p.lineY, {Txt(" / [")}, ws.y, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt("×")}, ws.b_w, "%3.1lf ");
  Value(p, p.runX, p.lineY, {Txt(" + ")}, ws.h_f, "%3.1lf×(");
  Value(p, p.runX, p.lineY, {Txt("(")}, ws.b_f, "%3.1lf - ");
  Value(p, p.runX, p.lineY, {}, ws.b_w, "%3.1lf)]");
  Value(p, p.runX, p.lineY, {Txt(" = ")}, ws.z_c, "%3.1lf mm");
}

void PrintShortLeverArm(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("s "), Sub("z"), Txt(" = s/2 ")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("s "), Sub("z "), Txt(" = ")}, ws.y, "%3.3lf");
  Value(p, p.runX, p.lineY, {Txt(" / 2 "), Sub(""), Txt(" = ")}, ws.z_c, "%3.3lf mm");
}

void PrintCompressionSteel(ReportPass& p, double f_yd) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  p.NextLine();
  const bool yields = f_yd <= ws.sigma_s2;
  if (yields) p.NextLine();
  Value(p, L, p.lineY, {Txt("Survepinge "), GrkText("s"), Sub("sc ")}, ws.sigma_s2,
        " = %3.1lf MPa");
  if (yields) {
    Value(p, p.runX, p.lineY, {Txt(" >= f "), Sub("yd"), Txt(" =")}, f_yd, "%3.1lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Survearmatuur voolab!")}, kBold);
  } else {
    Value(p, p.runX, p.lineY, {Txt(" < f "), Sub("yd"), Txt(" =")}, f_yd, "%1.3lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Survearmatuur ei voola!")}, kBold);
  }
  p.NextLine();
  Text(p, L, p.lineY, {Txt("Survejõud F "), Sub("sc "), Txt(" = A' ")});
  Text(p, p.runX, p.lineY, {Sub("s "), Txt(" × "), GrkText("s ")});
  Text(p, p.runX, p.lineY, {Sub(" sc"), Sub(""), Sub(" ")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("F "), Sub("sc "), Sub(" = ")}, ws.A_s2, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" × ")}, ws.sigma_s2, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" / 1000 "), Sub(""), Txt(" = ")}, ws.F_s2, "%3.1lf kN");
  p.RecordResult("sigma_s2", ws.sigma_s2);
  p.RecordResult("F_s2", ws.F_s2);
}

void PrintTensionSteel(ReportPass& p, double f_yd) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  p.NextLine();
  const bool yields = f_yd <= ws.sigma_s;
  if (yields) {
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Tõmbepinge "), GrkText("s"), Sub("st ")}, ws.sigma_s,
          " = %3.1lf MPa");
    Value(p, p.runX, p.lineY, {Txt(" >= f "), Sub("yd"), Txt(" =")}, f_yd, "%3.1lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Tõmbearmatuur voolab!")}, kBold);
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Tõmbearmatuuri deformatsioon"), GrkText("e "), Sub("st ")}, ws.eps_s,
          " = %1.5lf ");
    if (ws.eps_s > 0.01) {
      // Red after the advance, so the line stays red when it opens a new page.
      p.NextLine();
      p.Canvas().SetTextColor(kRed);
      Value(p, L, p.lineY, {Txt("Tõmbearmatuuri deformatsioon "), GrkText("e "), Sub("st ")},
            ws.eps_s, " = %1.5lf ");
      Text(p, p.runX, p.lineY, {Txt(" >= 0.01 ")});
    }
    p.Canvas().SetTextColor(kBlack);
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Betooni piirdeformatsioon "), GrkText("e "), Sub("cc ")}, ws.eps_cu,
          " = %1.5lf ");
  } else {
    Value(p, L, p.lineY, {Txt("Tõmbepinge "), GrkText("s"), Sub("st ")}, ws.sigma_s,
          " = %3.1lf MPa");
    Value(p, p.runX, p.lineY, {Txt(" < f "), Sub("yd"), Txt(" =")}, f_yd, "%1.3lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Tõmbearmatuur ei voola!")}, kBold);
  }
  p.NextLine();
  Text(p, L, p.lineY, {Txt("Tõmbejõud F "), Sub("st "), Txt(" = A ")});
  Text(p, p.runX, p.lineY, {Sub("s "), Txt(" × "), GrkText("s ")});
  Text(p, p.runX, p.lineY, {Sub(" st"), Sub(""), Sub(" ")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("F "), Sub("st "), Sub(" = ")}, ws.A_s, "%3.2lf");
  Value(p, p.runX, p.lineY, {Txt(" × ")}, ws.sigma_s, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" / 1000 "), Sub(""), Txt(" = ")}, ws.F_s, "%3.2lf kN");
  p.RecordResult("eps_s", ws.eps_s);
  p.RecordResult("sigma_s", ws.sigma_s);
  p.RecordResult("F_s", ws.F_s);
}

void PrintResistanceFormula(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")});
  Text(p, p.runX, p.lineY, {Sub(""), Txt("F "), Sub("st ")});
  if (ws.compressionSteelCounts) {
    Text(p, p.runX, p.lineY, {Txt("×(d - s "), Sub("z "), Txt("")});
    Text(p, p.runX, p.lineY, {Txt(") + F "), Sub("sc "), Txt("×(s ")});
    Text(p, p.runX, p.lineY, {Sub("z "), Txt(" - d')  "), Sub("")});
    p.NextLine();
    Value(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")}, ws.F_s, "[%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×(")}, ws.d, "%3.1lf ");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, ws.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(") + ")}, ws.F_s2, "%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×( ")}, ws.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, ws.d2, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(")] / 1000 = ")}, ws.M_Rd, "%3.1lf kNm");
  } else {
    Text(p, p.runX, p.lineY, {Txt("×(d - s "), Sub("z "), Txt(")")});
    p.NextLine();
    Value(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")}, ws.F_s, "%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×(")}, ws.d, "%3.1lf ");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, ws.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(") / 1000 = ")}, ws.M_Rd, "%3.1lf kNm");
  }
}

void PrintVerdict(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  // A moment of the other sign is not checked here, so it always passes.
  const CheckRecord check = MakeCheck("bending", "M_Rd", "6.1", ws.M_Ed, ws.M_Rd, "kNm");
  const bool ok = check.passed;
  if (!ok) p.Canvas().SetTextColor(kRed);
  Value(p, L, p.lineY, {Txt("M "), Sub("Rd"), Txt(" = ")}, ws.M_Rd, "%3.1f", kBold);
  if (ok) {
    Value(p, p.runX, p.lineY, {Txt(" kNm  >  M"), Sub(" Ed"), Txt(" = ")}, ws.M_Ed, "%3.1lf",
          kBold);
    Text(p, p.runX, p.lineY, {Txt(" kNm"), Txt(""), Txt("        Korras!")}, kBold);
  } else {
    Value(p, p.runX, p.lineY, {Txt(" kNm  <  M"), Sub(" Ed"), Txt(" = ")}, ws.M_Ed, "%3.1lf",
          kBold);
    Text(p, p.runX, p.lineY, {Txt(" kNm")}, kBold);
    Text(p, p.runX, p.lineY, {Txt("       Ei rahulda!")}, kBold);
  }
  p.Canvas().SetTextColor(kBlack);
  p.RecordCheck(check);
}

}  // namespace

void ComputeBendingSetup(CalcWorkspace& ws) {
  const double f_yd = DesignYieldStrength(ws);
  ws.f_cd = ws.alpha_cc * ws.f_ck / ws.gamma_c;
  ws.F_f = ws.b_f * ws.h_f * ws.f_cd;
  if (ws.A_s * ws.f_yk / ws.gamma_s < ws.F_f)
    ws.y_0 = ws.A_s * ws.f_yk / (ws.gamma_s * ws.f_cd * ws.b);
  else
    ws.y_0 = ws.A_s * ws.f_yk / (ws.f_cd * ws.b_w * ws.gamma_s) - ws.b_f * ws.h_f / ws.b_w + ws.h_f;
  ws.x_0 = ws.y_0 / 0.8;

  // Compression bars below the neutral axis of the section without them
  // would be in tension: they are left out of account.
  ws.compressionSteelCounts = ws.A_s2 != 0 && ws.d2 <= ws.x_0;
  if (ws.compressionSteelCounts)
    WithCompressionSteel(ws, f_yd);
  else
    WithoutCompressionSteel(ws, f_yd);
}

void PrintBendingBlock(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int L = p.leftMargin;
  const double f_yd = DesignYieldStrength(ws);

  p.NextLine();
  p.NextLine();
  Text(p, L + 10, p.lineY, {Txt("PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS"), Txt(" "), Txt("  ")},
       kBold);
  p.NextLine();
  p.NextLine();
  PrintDepthsAndAreas(p);
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Plastne 0- joon  s ")}, ws.y, " = %3.3llf mm");
  p.NextLine();
  Text(p, L, p.lineY,
       {Txt("Betooni survetsooni raskuskeskme kaugus ristlõike pealt s "), Sub("z")});
  p.NextLine();
  if (ws.y > ws.h_f)
    PrintFlangedLeverArm(p);
  else
    PrintShortLeverArm(p);
  p.NextLine();
  Value(p, L, p.lineY,
        {Txt("Betooni survetsooni raskuskese ülemisest servast s "), Sub("z "), Txt(" = ")}, ws.z_c,
        "%3.3lf mm", kBold);
  p.RecordResult("d", ws.d);
  p.RecordResult("d2", ws.d2);
  p.RecordResult("A_s", ws.A_s);
  p.RecordResult("x_0", ws.x_0);
  p.RecordResult("A_s2", ws.A_s2);
  p.RecordResult("y", ws.y);
  p.RecordResult("z_c", ws.z_c);

  if (ws.A_s2 > 0) PrintCompressionSteel(p, f_yd);
  if (ws.A_s > 0) PrintTensionSteel(p, f_yd);
  p.NextLine();
  p.NextLine();
  PrintResistanceFormula(p);
  p.NextLine();
  p.NextLine();
  Value(p, L, p.lineY,
        {Txt("Elemendi piirkandevõime paindel, kui tõmmatud ristlõike alumine pool  M "),
         Sub("Rd "), Txt("")},
        ws.M_Rd, " = %3.1llf kNm", kBold);
  p.RecordResult("M_Rd", ws.M_Rd);
  p.NextLine();
  PrintVerdict(p);
}
