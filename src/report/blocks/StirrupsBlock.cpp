// The printed block of the shear envelope and stirrups.
#include "report/blocks/StirrupsBlock.h"

#include "calc/Stirrups.h"
#include "report/BlockLine.h"
#include "report/ReportWriter.h"
#include "report/ShearPlot.h"
#include "report/blocks/HoggingShearRow.h"

namespace {

// `blank` empty lines, then the line of the row.
void Advance(ReportWriter& pass, int blank) {
  for (int i = 0; i <= blank; ++i) pass.NextLine();
}

// The words of the α_cw rows that share one shape: the formula around
// σ_cp / f_ck / γ_c, then the same with its numbers.
struct AcwWords {
  const char* open;
  const char* close;
  const char* closeNumbers;
};

AcwWords WordsOf(AcwRange range) {
  switch (range) {
    case AcwRange::Low:
      return {"1 + ", " =  ", " = "};
    case AcwRange::High:
      return {"2,5×(1 - ", ") =  ", ") = "};
    case AcwRange::Middle:
    case AcwRange::AboveLimit:
    case AcwRange::Tension:
      break;
  }
  return {"MAX[2,5×(1 - ", "); 0] =  ", "); 0] = "};
}

// 6.2.3(3): between 0,25·f_cd and 0,5·f_cd α_cw is the constant 1,25.
void PrintMiddleRange(BlockLine& line, const Acw& acw) {
  line.T(" = 1,25  (0,25×f ")
      .Sub("cd ")
      .T(" < ")
      .Sym("s ")
      .Sub("cp ")
      .T(" ≤ 0,5×f ")
      .Sub("cd ")
      .T(") = ")
      .Val(acw.value, "%1.3lf");
}

void PrintAcw(ReportWriter& pass, const CalcWorkspace& ws, const Acw& acw) {
  BlockLine line(pass, pass.leftMargin);
  line.T("Surutud vöö pingeolukorra tegur ").Sym("a ").Sub("cw ");
  if (acw.range == AcwRange::Tension) {
    line.T(" = 1  (tõmme, ").Sym("s ").Sub("cp ").T(" < 0)").T(" = ").Val(acw.value, "%1.3lf");
    return;
  }
  if (acw.range == AcwRange::Middle) return PrintMiddleRange(line, acw);
  // f_cd = α_cc·f_ck/γ_c: α_cc is named only where it is not 1.
  const bool alphaCc = ws.alpha_cc != 1;
  const AcwWords words = WordsOf(acw.range);
  line.T(" = ")
      .T(words.open)
      .Sym("s ")
      .Sub("cp ")
      .T(" / f ")
      .Sub("ck ")
      .T(" / ")
      .Sym("g ")
      .Sub("c ");
  if (alphaCc) line.T(" / ").Sym("a ").Sub("cc ");
  line.T(words.close)
      .T(words.open)
      .Val(ws.sigma_cp, "%3.1lf")
      .T("/")
      .Val(ws.f_ck, "%3.1lf")
      .T("/")
      .Val(ws.gamma_c, "%1.1lf");
  if (alphaCc) line.T("/").Val(ws.alpha_cc, "%1.2lf");
  line.T(words.closeNumbers).Val(acw.value, "%1.3lf");
}

// (6.9) at the angle taken, with its verdict against the region's V_Ed.
void PrintStrutResistance(ReportWriter& pass, const StirrupRegion& r) {
  const bool ok = r.crushing.passed;
  BlockLine::CheckRow(pass, pass.leftMargin, ok, kNormal)
      .T("V ")
      .Sub("Rd,max ")
      .T(" = ")
      .Sym("a ")
      .Sub("cw ")
      .T("×b ")
      .Sub("w ")
      .T("×z×")
      .Sym("n ")
      .Sub("1 ")
      .T("×f ")
      .Sub("cd ")
      .T(" / (cot ")
      .Sym("q")
      .T(" + tan ")
      .Sym("q")
      .T(") = ")
      .Val(r.V_Rd_max, "%3.1lf kN")
      .Verdict(ok);
}

// The detailing limits of the spacing and the largest spacing they leave.
void PrintDetailing(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  // d of the tension steel: of the top bars under a hogging moment.
  const int x = pass.leftMargin;
  const StirrupDetailing& limits = r.detailing;
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Rangide suurim pikisamm s ")
      .Sub("l,max ")
      .T(" = 0,75×d = 0,75×")
      .Val(r.d, "%3.1lf")
      .T(" = ")
      .Val(limits.s_l_max, "%3.1lf mm");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Rangide vähim armeerimisaste ")
      .Sym("r ")
      .Sub("w,min ")
      .T(" = 0,08×f ")
      .Sub("ck ")
      .Sup("1/2 ")
      .T(" / f ")
      .Sub("ywk ")
      .T(" = 0,08×")
      .Val(ws.f_ck, "%3.1lf")
      .Sup("1/2 ")
      .T(" / ")
      .Val(ws.f_ywk, "%3.1lf")
      .T(" = ")
      .Val(limits.rho_w_min, "%1.6lf");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Samm vähima armeerimisastme järgi s ")
      .T(" = A ")
      .Sub("sw ")
      .T(" / (")
      .Sym("r ")
      .Sub("w,min ")
      .T("×b ")
      .Sub("w ")
      .T(") = ")
      .Val(r.A_sw, "%3.1lf")
      .T(" / (")
      .Val(limits.rho_w_min, "%1.6lf")
      .T("×")
      .Val(r.b_shear, "%3.1lf")
      .T(") = ")
      .Val(limits.s_rho, "%3.1lf mm");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Rangide suurim lubatud samm s ")
      .T(" = MIN[")
      .Val(r.s_max, "%3.1lf")
      .T("; ")
      .Val(limits.s_l_max, "%3.1lf")
      .T("; ")
      .Val(limits.s_rho, "%3.1lf")
      .T("; 600] = ")
      .Val(r.s_limit, "%3.1lf mm");
}

// 6.2.3(3): the angle at which the strut carries V_Ed, with f_cd = α_cc·f_ck/γ_c
// (α_cc written out where it is not 1). Where the arcsin's argument exceeds 1
// no angle does: the row says so, and θ = 45° is taken.
void PrintStrutAngle(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  const bool alpha = ws.alpha_cc != 1;
  {
    BlockLine formula(pass, x);
    formula.T("Nurk betooni kaldvarda ja elemendi pikitelje vahel ")
        .Sym("q")
        .T(" =  ")
        .T("0,5×arcsin(2×V ")
        .Sub("Ed ")
        .T(" / (")
        .Sym("a ")
        .Sub("cw ")
        .T("×")
        .Sym("n ")
        .Sub("1 ");
    if (alpha) formula.T("×").Sym("a ").Sub("cc ");
    formula.T("×f ").Sub("ck").T("×b ").Sub("w ").T("×z / ").Sym("g ").Sub("c ").T(")) ");
  }
  Advance(pass, 1);

  if (r.strutCrushes) pass.Canvas().SetTextColor(kRed);
  {
    BlockLine numbers(pass, x);
    if (r.strutCrushes)
      numbers.T("2×");
    else
      numbers.Sym("q").T(" = 0,5×arcsin(2×");
    numbers.Val(r.V_Ed_reg, "%3.1lf")
        .T("×1000 /(")
        .Val(r.acw.value, "%1.3lf")
        .T("×")
        .Val(r.nu_1, "%1.3lf")
        .T("×");
    if (alpha) numbers.Val(ws.alpha_cc, "%1.2lf").T("×");
    numbers.Val(ws.f_ck, "%3.1lf")
        .T("/")
        .Val(ws.gamma_c, "%1.1lf")
        .T("×")
        .Val(r.b_shear, "%3.1lf")
        .T("×")
        .Val(r.z, "%3.1lf");
    if (r.strutCrushes)
      numbers.T(") = ")
          .Val(r.strutArgument, "%1.3lf")
          .T(" > 1: survediagonaal puruneb iga nurga ")
          .Sym("q")
          .T(" korral");
    else
      numbers.T(")) = ")
          .Val(r.theta, "%3.3lf rad")
          .T(" = 180 / ")
          .Sym("p")
          .T("×")
          .Val(r.theta, "%3.3lf")
          .T(" = ")
          .Val(r.theta_deg, "%3.3lf°");
  }
  if (!r.strutCrushes) return;
  pass.Canvas().SetTextColor(kBlack);
  Advance(pass, 0);
  BlockLine(pass, x).Sym("q").T(" = 45° = ").Val(r.theta, "%3.3lf rad");
}

// Below 10 mm no stirrups can be built: in red, what the largest spacing
// allowed is and what the stirrups carry at 10 mm.
void PrintNoSpacing(ReportWriter& pass, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  // One red stretch for both rows: the verdict, then what 10 mm would carry.
  pass.Canvas().SetTextColor(kRed);
  BlockLine(pass, x, kBold)
      .T("Ükski rangide samm s ≥ 10 mm ei rahulda: suurim lubatud samm on ")
      .Val(r.s_limit, "%3.1lf mm")
      .Verdict(r.spacing.passed);
  Advance(pass, 0);
  BlockLine::CheckRow(pass, x, r.spacing.passed)
      .T("Juhul kui s = ")
      .Val(kMinSpacing, "%3.0lf mm")
      .T(" siis V ")
      .Sub("Rd,s")
      .T(" = ")
      .Val(r.V_Rds, "%3.1lf kN")
      .T(" ; V ")
      .Sub("Ed ")
      .T(" = ")
      .Val(r.V_Ed_reg, "%3.1lf kN");
}

// The region's V_Ed, the design formula and the section it is worked on.
void PrintRegionInputs(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  Advance(pass, 0);
  BlockLine(pass, x).T("Arvutuslik põikjõud V ").Sub("Ed ").T(" = ").Val(r.V_Ed_reg, "%3.1lf kN");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("A ")
      .Sub("sw ")
      .T(" = s×V ")
      .Sub("Ed")
      .T(" / (z×f")
      .Sub("yw ")
      .T("×d×cot ")
      .Sym("q ")
      .T(")");
  Advance(pass, 0);
  BlockLine(pass, x).T("Elemendi laius b").Sub("w ").T(" = ").Val(r.b_shear, "%3.1lf mm");
  Advance(pass, 0);
  BlockLine(pass, x).T("Elemendi kasuskõrgus d ").T(" = ").Val(r.d, "%3.1lf mm");
  Advance(pass, 1);
  BlockLine(pass, x)
      .T("Paindemomendile vastav sisejõudude õlg  z = 0,9×d = 0,9×")
      .Val(r.d, "%3.1lf")
      .T(" = ")
      .Val(r.z, "%3.1lf mm");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Eelpinge ")
      .Sym("s ")
      .Sub("cp ")
      .T(" =  ")
      .T(" ")
      .Val(ws.sigma_cp, "%3.1lf MPa");
  Advance(pass, 0);
}

// ν_1 of (6.6N), the strut angle and its cotangent within the limit 2,5.
void PrintStrutRows(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  BlockLine(pass, x)
      .T("Põikjõust pragunenud betooni tegur ")
      .Sym("n ")
      .Sub("1 ")
      .T(" = ")
      .Sym("n ")
      .T(" = ")
      .T(" 0,6×(1 - f ")
      .Sub("ck ")
      .T(" / 250 ) ")
      .T(" = 0,6×(1 -")
      .Val(ws.f_ck, "%3.1lf")
      .T(" /250) =")
      .Val(r.nu_1, "%1.3lf");
  Advance(pass, 0);
  PrintStrutAngle(pass, ws, r);
  Advance(pass, 0);
  BlockLine(pass, x).T("cot( ").Sym("q").T(") = ").Val(r.cot_theta, "%1.3lf");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("cot( ")
      .Sym("q")
      .T(") = MIN[")
      .Val(r.cot_theta, "%1.3lf")
      .T("; 2,5) ")
      .T(" = ")
      .Val(r.cot_theta_lim, "%1.3lf");
}

// The stirrups' area per length from (6.8) and the area and spacing it gives.
void PrintStirrupArea(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  BlockLine(pass, x)
      .T("Rangide intensiivsus A ")
      .Sub("sw ")
      .T(" / s = ")
      .T("V ")
      .Sub("Ed ")
      .T(" / (z×f ")
      .Sub("yw ")
      .T(" / ")
      .Sym("g")
      .Sub("s ")
      .T("×cot(")
      .Sym("q")
      .T("))");
  Advance(pass, 0);
  BlockLine(pass, x)
      .T("Rangide intensiivsus A ")
      .Sub("sw ")
      .T(" / s = ")
      .Val(r.V_Ed_reg, "%3.1lf")
      .T("×1000/(")
      .Val(r.z, "%3.1lf")
      .T("×")
      .Val(ws.f_ywk, "%3.1lf")
      .T("/")
      .Val(ws.gamma_s, "%1.1lf")
      .T("×")
      .Val(r.cot_theta_lim, "%3.3lf")
      .T(") = ")
      .Val(r.Asw_s, "%1.3lf mm²/mm");
  Advance(pass, 0);
  BlockLine(pass, x).T("Rangide lõikepindala A ").Sub("sw ").T("  = ").Val(r.A_sw, "%3.1lf mm²");
  Advance(pass, 0);
  BlockLine(pass, x).T("Rangide suurim samm s ").T("  = ").Val(r.s_max, "%3.1lf mm");
}

void PrintRegion(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r, int number) {
  const int x = pass.leftMargin;
  Advance(pass, number == 1 ? 2 : 1);
  BlockLine(pass, x, kBold).T("Piirkond nr. ").Val(number, "%1.0f");
  PrintRegionInputs(pass, ws, r);
  PrintAcw(pass, ws, r.acw);
  Advance(pass, 0);
  PrintStrutRows(pass, ws, r);
  Advance(pass, 0);
  PrintStrutResistance(pass, r);
  Advance(pass, 0);
  PrintStirrupArea(pass, ws, r);
  PrintDetailing(pass, ws, r);
  Advance(pass, 1);
  if (r.noSpacing) {
    PrintNoSpacing(pass, r);
    return;
  }
  BlockLine(pass, x, kBold).T("Vali samm s ").T("  = ").Val(r.s_stirrup, "%3.0lf mm");
  Advance(pass, 0);
  BlockLine(pass, x, kBold)
      .T("Juhul kui s = ")
      .Val(r.s_stirrup, "%3.0lf mm")
      .T(" siis V ")
      .Sub("Rd,s")
      .T(" = ")
      .Val(r.V_Rds, "%3.1lf kN");
  // The verdict V_Ed ≤ V_Rd,s has no line of its own: a spacing of 10 mm or
  // more carries V_Ed.
}

// 9.2.2(8) (9.8N): the legs' spacing across the web, in red, as it is printed
// only when it is too wide.
void PrintLegSpacing(ReportWriter& pass, const CalcWorkspace& ws, const LegSpacing& legs) {
  const int x = pass.leftMargin;
  Advance(pass, 1);
  pass.Canvas().SetTextColor(kRed);
  if (legs.singleLeg)
    BlockLine(pass, x)
        .T("Rangi harude vahekaugus põikisuunas s ")
        .Sub("t ")
        .T(" = b ")
        .Sub("w ")
        .T(" - 2×c = ")
        .Val(legs.b_w, "%3.1lf")
        .T(" - 2×")
        .Val(ws.c_side, "%3.1lf")
        .T(" = ")
        .Val(legs.s_t, "%3.1lf mm");
  else
    BlockLine(pass, x)
        .T("Rangi harude vahekaugus põikisuunas s ")
        .Sub("t ")
        .T(" = (b ")
        .Sub("w ")
        .T(" - 2×c - Ø ")
        .Sub("w ")
        .T(") / (n - 1) = (")
        .Val(legs.b_w, "%3.1lf")
        .T(" - 2×")
        .Val(ws.c_side, "%3.1lf")
        .T(" - ")
        .Val(ws.phi_w, "%3.1lf")
        .T(") / ")
        .Val(ws.n_legs - 1, "%1.0lf")
        .T(" = ")
        .Val(legs.s_t, "%3.1lf mm");
  Advance(pass, 0);
  BlockLine::CheckRow(pass, x, legs.check.passed)
      .T("s ")
      .Sub("t ")
      .T(" = ")
      .Val(legs.s_t, "%3.1lf")
      .T(" > s ")
      .Sub("t,max ")
      .T(" = min(0,75×d; 600) = ")
      .Val(legs.s_t_max, "%3.1lf mm")
      .Verdict(legs.check.passed);
}

// The regions are designed on the largest shear from each point on, which
// differs from the diagram as entered.
void PrintDesignShears(ReportWriter& pass, const DesignShears& shears) {
  Advance(pass, 1);
  if (shears.negative) {
    BlockLine(pass, pass.leftMargin)
        .T("Põikjõu epüür ei kahane: arvutuses V ")
        .Sub("Ed,j ")
        .T(" = max(|V ")
        .Sub("Ed,j ")
        .T("| … |V ")
        .Sub("Ed,10 ")
        .T("|)");
  } else {
    BlockLine(pass, pass.leftMargin)
        .T("Põikjõu epüür ei kahane: arvutuses V ")
        .Sub("Ed,j ")
        .T(" = max(V ")
        .Sub("Ed,j ")
        .T(" … V ")
        .Sub("Ed,10 ")
        .T(")");
  }
}

}  // namespace

void PrintStirrupBlock(ReportWriter& pass, const StirrupDesign& design, const LegSpacing& legs,
                       const CalcWorkspace& ws) {
  if (design.count == 0) return;
  Advance(pass, 1);
  BlockLine(pass, pass.leftMargin + 10, kBold).T("PÕIKJÕU KATTEEPÜÜRI ARVUTUS");
  if (design.regions[0].hogging) PrintHoggingShearRow(pass, ws.M_Ed);
  if (design.shears.differs) PrintDesignShears(pass, design.shears);
  for (int i = 0; i < design.count; ++i) PrintRegion(pass, ws, design.regions[i], i + 1);
  // Legs within their spacing keep the block as it was.
  if (!legs.check.passed) PrintLegSpacing(pass, ws, legs);

  // The plot fills the 350 units advanced over, like a tall line of its own.
  pass.NextLine();
  pass.NextLine();
  pass.lineY = pass.NextLine(350, pass.lineStep);
  const ShearPlotEnvelope envelope{design.envelopeX, design.envelopeV};
  DrawShearPlot(pass.Canvas(), 100, 700, pass.lineY - 350, 300, ws.shearX, ws.shearV, &envelope);

  pass.NextLine();
  for (int i = 1; i <= design.count; ++i) {
    if (design.regions[i - 1].noSpacing) {
      pass.Canvas().SetTextColor(kRed);
      BlockLine(pass, pass.leftMargin, kBold)
          .T("Piirkond ")
          .Val(i, "%1.0lf")
          .T(" - rangide samm puudub (s < 10 mm),")
          .T(" katteepüüri V ")
          .Sub("katte ")
          .T(" = ")
          .Val(design.regionVRds[i], "%3.1lf kN");
      pass.Canvas().SetTextColor(kBlack);
    } else {
      BlockLine(pass, pass.leftMargin, kBold)
          .T("Piirkond ")
          .Val(i, "%1.0lf")
          .T(" - rangide samm s")
          .T(" = ")
          .Val(design.regionSpacing[i], "%3.1lf mm,")
          .T(" katteepüüri V ")
          .Sub("katte ")
          .T(" = ")
          .Val(design.regionVRds[i], "%3.1lf kN");
    }
    pass.NextLine();
  }
}
