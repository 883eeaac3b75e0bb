// The printed block of the shear envelope and stirrups.
#include "report/blocks/StirrupsBlock.h"

#include <initializer_list>
#include <string>
#include <variant>

#include "calc/Stirrups.h"
#include "report/ReportWriter.h"
#include "report/RunPieces.h"
#include "report/ShearPlot.h"

namespace {

struct Number {
  double value;
  const char* format;
};
using Item = std::variant<Piece, Number>;

Number Num(double value, const char* format) { return {value, format}; }

// Writes one report line at lineY: pieces go three to a run, and each number
// closes a ValueRun with the pieces before it.
void WriteRow(ReportWriter& pass, int x, std::initializer_list<Item> items,
              std::string_view weight = "normal") {
  ReportCanvas& dc = pass.Canvas();
  Piece held[3] = {Txt(""), Txt(""), Txt("")};
  int count = 0;
  const auto flushText = [&] {
    x = TextRun(dc, x, pass.lineY, pass.textHeight, held[0].text, held[0].style, held[1].text,
                held[1].style, held[2].text, held[2].style, weight);
    held[0] = held[1] = held[2] = Txt("");
    count = 0;
  };
  for (const Item& item : items) {
    if (const Piece* piece = std::get_if<Piece>(&item)) {
      if (count == 3) flushText();
      held[count++] = *piece;
    } else {
      const Number& n = std::get<Number>(item);
      x = ValueRun(dc, x, pass.lineY, pass.textHeight, held[0].text, held[0].style, held[1].text,
                   held[1].style, held[2].text, held[2].style, n.value, n.format, weight);
      held[0] = held[1] = held[2] = Txt("");
      count = 0;
    }
  }
  if (count > 0) flushText();
  pass.runX = x;
}

// `blank` empty lines, then the line of the row.
void Advance(ReportWriter& pass, int blank) {
  for (int i = 0; i <= blank; ++i) pass.NextLine();
}

void PrintAcw(ReportWriter& pass, const CalcWorkspace& ws, const Acw& acw) {
  const int x = pass.leftMargin;
  const Piece label = Txt("Surutud vöö pingeolukorra tegur ");
  switch (acw.range) {
    case AcwRange::Low:
      WriteRow(pass, x,
               {label,
                GrkText("a "),
                Sub("cw "),
                Txt(" = "),
                Txt("1 + "),
                GrkText("s "),
                Sub("cp "),
                Txt(" / f "),
                Sub("ck "),
                Txt(" / "),
                GrkText("g "),
                Sub("c "),
                Txt(" =  "),
                Txt("1 + "),
                Num(ws.sigma_cp, "%3.1lf"),
                Txt("/"),
                Num(ws.f_ck, "%3.1lf"),
                Txt("/"),
                Num(ws.gamma_c, "%1.1lf"),
                Txt(" = "),
                Num(acw.value, "%1.3lf")});
      break;
    case AcwRange::Middle:
      WriteRow(pass, x,
               {label, GrkText("a "), Sub("cw "), Txt(" = "), Txt("1 + "), GrkText("s "),
                Sub("cp "), Txt(" / f "), Sub("ck "), Txt(" / "), GrkText("g "), Sub("c "),
                Txt(" = "), Num(acw.value, "%1.3lf")});
      break;
    case AcwRange::High:
      WriteRow(pass, x,
               {label,
                GrkText("a "),
                Sub("cw "),
                Txt(" = "),
                Txt("2,5×(1 - "),
                GrkText("s "),
                Sub("cp "),
                Txt(" / f "),
                Sub("ck "),
                Txt(" / "),
                GrkText("g "),
                Sub("c "),
                Txt(") =  "),
                Txt("2,5×(1 - "),
                Num(ws.sigma_cp, "%3.1lf"),
                Txt("/"),
                Num(ws.f_ck, "%3.1lf"),
                Txt("/"),
                Num(ws.gamma_c, "%1.1lf"),
                Txt(") = "),
                Num(acw.value, "%1.3lf")});
      break;
    case AcwRange::AboveLimit:
      WriteRow(pass, x,
               {label,
                GrkText("a "),
                Sub("cw "),
                Txt(" = "),
                Txt("MAX[2,5×(1 - "),
                GrkText("s "),
                Sub("cp "),
                Txt(" / f "),
                Sub("ck "),
                Txt(" / "),
                GrkText("g "),
                Sub("c "),
                Txt("); 0] =  "),
                Txt("MAX[2,5×(1 - "),
                Num(ws.sigma_cp, "%3.1lf"),
                Txt("/"),
                Num(ws.f_ck, "%3.1lf"),
                Txt("/"),
                Num(ws.gamma_c, "%1.1lf"),
                Txt("); 0] = "),
                Num(acw.value, "%1.3lf")});
      break;
    case AcwRange::Tension:
      WriteRow(pass, x,
               {label, GrkText("a "), Sub("cw "), Txt(" = 1  (tõmme, "), GrkText("s "), Sub("cp "),
                Txt(" < 0)"), Txt(" = "), Num(acw.value, "%1.3lf")});
      break;
  }
}

// (6.9) at the angle taken, with its verdict against the region's V_Ed.
void PrintStrutResistance(ReportWriter& pass, const StirrupRegion& r) {
  const bool ok = r.crushing.passed;
  if (!ok) pass.Canvas().SetTextColor(kRed);
  WriteRow(pass, pass.leftMargin,
           {Txt("V "), Sub("Rd,max "), Txt(" = "), GrkText("a "), Sub("cw "), Txt("×b "), Sub("w "),
            Txt("×z×"), GrkText("n "), Sub("1 "), Txt("×f "), Sub("cd "), Txt(" / (cot "),
            GrkText("q"), Txt(" + tan "), GrkText("q"), Txt(") = "), Num(r.V_Rd_max, "%3.1lf kN"),
            Txt(ok ? "        Korras!" : "       Ei rahulda!")});
  pass.Canvas().SetTextColor(kBlack);
}

// The detailing limits of the spacing and the largest spacing they leave.
void PrintDetailing(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r) {
  const int x = pass.leftMargin;
  const StirrupDetailing& limits = r.detailing;
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide suurim pikisamm s "), Sub("l,max "), Txt(" = 0,75×d = 0,75×"),
            Num(ws.d, "%3.1lf"), Txt(" = "), Num(limits.s_l_max, "%3.1lf mm")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide vähim armeerimisaste "), GrkText("r "), Sub("w,min "), Txt(" = 0,08×f "),
            Sub("ck "), Sup("1/2 "), Txt(" / f "), Sub("ywk "), Txt(" = 0,08×"),
            Num(ws.f_ck, "%3.1lf"), Sup("1/2 "), Txt(" / "), Num(ws.f_ywk, "%3.1lf"), Txt(" = "),
            Num(limits.rho_w_min, "%1.6lf")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Samm vähima armeerimisastme järgi s "), Txt(" = A "), Sub("sw "), Txt(" / ("),
            GrkText("r "), Sub("w,min "), Txt("×b "), Sub("w "), Txt(") = "), Num(r.A_sw, "%3.1lf"),
            Txt(" / ("), Num(limits.rho_w_min, "%1.6lf"), Txt("×"), Num(r.b_shear, "%3.1lf"),
            Txt(") = "), Num(limits.s_rho, "%3.1lf mm")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide suurim lubatud samm s "), Txt(" = MIN["), Num(r.s_max, "%3.1lf"),
            Txt("; "), Num(limits.s_l_max, "%3.1lf"), Txt("; "), Num(limits.s_rho, "%3.1lf"),
            Txt("; 600] = "), Num(r.s_limit, "%3.1lf mm")});
}

void PrintRegion(ReportWriter& pass, const CalcWorkspace& ws, const StirrupRegion& r, int number) {
  const int x = pass.leftMargin;
  Advance(pass, number == 1 ? 2 : 1);
  WriteRow(pass, x, {Txt("Piirkond nr. "), Num(number, "%1.0f")}, "bold");
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Arvutuslik põikjõud V "), Sub("Ed "), Txt(" = "), Num(r.V_Ed_reg, "%3.1lf kN")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("A "), Sub("sw "), Txt(" = s×V "), Sub("Ed"), Txt(" / (z×f"), Sub("yw "),
            Txt("×d×cot "), GrkText("q "), Txt(")")});
  Advance(pass, 0);
  WriteRow(pass, x, {Txt("Elemendi laius b"), Sub("w "), Txt(" = "), Num(r.b_shear, "%3.1lf mm")});
  Advance(pass, 0);
  WriteRow(pass, x, {Txt("Elemendi kasuskõrgus d "), Txt(" = "), Num(ws.d, "%3.1lf mm")});
  Advance(pass, 1);
  WriteRow(pass, x,
           {Txt("Paindemomendile vastav sisejõudude õlg  z = 0,9×d = 0,9×"), Num(ws.d, "%3.1lf"),
            Txt(" = "), Num(r.z, "%3.1lf mm")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Eelpinge "), GrkText("s "), Sub("cp "), Txt(" =  "), Txt(" "),
            Num(ws.sigma_cp, "%3.1lf MPa")});
  Advance(pass, 0);
  PrintAcw(pass, ws, r.acw);
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Põikjõust pragunenud betooni tegur "), GrkText("n "), Sub("1 "), Txt(" = "),
            GrkText("n "), Txt(" = "), Txt(" 0,6×(1 - f "), Sub("ck "), Txt(" / 250 ) "),
            Txt(" = 0,6×(1 -"), Num(ws.f_ck, "%3.1lf"), Txt(" /250) ="), Num(r.nu_1, "%1.3lf")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Nurk betooni kaldvarda ja elemendi pikitelje vahel "), GrkText("q"), Txt(" =  "),
            Txt("0,5×arcsin(2×V "), Sub("Ed "), Txt(" / ("), GrkText("a "), Sub("cw "), Txt("×"),
            GrkText("n "), Sub("1 "), Txt("×f "), Sub("ck"), Txt("×b "), Sub("w "), Txt("×z / "),
            GrkText("g "), Sub("c "), Txt(")) ")});
  Advance(pass, 1);
  WriteRow(pass, x,
           {GrkText("q"),
            Txt(" = 0,5×arcsin(2×"),
            Num(r.V_Ed_reg, "%3.1lf"),
            Txt("×1000 /("),
            Num(r.acw.value, "%1.3lf"),
            Txt("×"),
            Num(r.nu_1, "%1.3lf"),
            Txt("×"),
            Num(ws.f_ck, "%3.1lf"),
            Txt("/"),
            Num(ws.gamma_c, "%1.1lf"),
            Txt("×"),
            Num(r.b_shear, "%3.1lf"),
            Txt("×"),
            Num(r.z, "%3.1lf"),
            Txt(")) = "),
            Num(r.theta, "%3.3lf rad"),
            Txt(" = 180 / "),
            GrkText("p"),
            Txt("×"),
            Num(r.theta, "%3.3lf"),
            Txt(" = "),
            Num(r.theta_deg, "%3.3lf°")});
  Advance(pass, 0);
  WriteRow(pass, x, {Txt("cot( "), GrkText("q"), Txt(") = "), Num(r.cot_theta, "%1.3lf")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("cot( "), GrkText("q"), Txt(") = MIN["), Num(r.cot_theta, "%1.3lf"), Txt("; 2,5) "),
            Txt(" = "), Num(r.cot_theta_lim, "%1.3lf")});
  Advance(pass, 0);
  PrintStrutResistance(pass, r);
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide intensiivsus A "), Sub("sw "), Txt(" / s = "), Txt("V "), Sub("Ed "),
            Txt(" / (z×f "), Sub("yw "), Txt(" / "), GrkText("g"), Sub("s "), Txt("×cot("),
            GrkText("q"), Txt("))")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide intensiivsus A "), Sub("sw "), Txt(" / s = "), Num(r.V_Ed_reg, "%3.1lf"),
            Txt("×1000/("), Num(r.z, "%3.1lf"), Txt("×"), Num(ws.f_ywk, "%3.1lf"), Txt("/"),
            Num(ws.gamma_s, "%1.1lf"), Txt("×"), Num(r.cot_theta_lim, "%3.3lf"), Txt(") = "),
            Num(r.Asw_s, "%1.3lf mm²/mm")});
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Rangide lõikepindala A "), Sub("sw "), Txt("  = "), Num(r.A_sw, "%3.1lf mm²")});
  Advance(pass, 0);
  WriteRow(pass, x, {Txt("Rangide suurim samm s "), Txt("  = "), Num(r.s_max, "%3.1lf mm")});
  PrintDetailing(pass, ws, r);
  Advance(pass, 1);
  WriteRow(pass, x, {Txt("Vali samm s "), Txt("  = "), Num(r.s_stirrup, "%3.0lf mm")}, "bold");
  Advance(pass, 0);
  WriteRow(pass, x,
           {Txt("Juhul kui s = "), Num(r.s_stirrup, "%3.0lf mm"), Txt(" siis V "), Sub("Rd,s"),
            Txt(" = "), Num(r.V_Rds, "%3.1lf kN")},
           "bold");
  // The verdict V_Ed ≤ V_Rd,s has no line of its own: the chosen spacing
  // carries V_Ed unless it rounded down to nothing.
}

// The regions are designed on the largest shear from each point on, which
// differs from the diagram as entered.
void PrintDesignShears(ReportWriter& pass, const DesignShears& shears) {
  Advance(pass, 1);
  if (shears.negative) {
    WriteRow(pass, pass.leftMargin,
             {Txt("Põikjõu epüür ei kahane: arvutuses V "), Sub("Ed,j "), Txt(" = max(|V "),
              Sub("Ed,j "), Txt("| … |V "), Sub("Ed,10 "), Txt("|)")});
  } else {
    WriteRow(pass, pass.leftMargin,
             {Txt("Põikjõu epüür ei kahane: arvutuses V "), Sub("Ed,j "), Txt(" = max(V "),
              Sub("Ed,j "), Txt(" … V "), Sub("Ed,10 "), Txt(")")});
  }
}

}  // namespace

void PrintStirrupBlock(ReportWriter& pass, const StirrupDesign& design, const CalcWorkspace& ws) {
  if (design.count == 0) return;
  Advance(pass, 1);
  WriteRow(pass, pass.leftMargin + 10, {Txt("PÕIKJÕU KATTEEPÜÜRI ARVUTUS")}, "bold");
  if (design.shears.differs) PrintDesignShears(pass, design.shears);
  for (int i = 0; i < design.count; ++i) PrintRegion(pass, ws, design.regions[i], i + 1);

  // The plot fills the 350 units advanced over, like a tall line of its own.
  pass.NextLine();
  pass.NextLine();
  pass.lineY = pass.NextLine(350, pass.lineStep);
  const ShearPlotEnvelope envelope{design.envelopeX, design.envelopeV};
  DrawShearPlot(pass.Canvas(), 100, 700, pass.lineY - 350, 300, ws.shearX, ws.shearV, &envelope);

  pass.NextLine();
  for (int i = 1; i <= design.count; ++i) {
    WriteRow(pass, pass.leftMargin,
             {Txt("Piirkond "), Num(i, "%1.0lf"), Txt(" - rangide samm s"), Txt(" = "),
              Num(design.regionSpacing[i], "%3.1lf mm,"), Txt(" katteepüüri V "), Sub("katte "),
              Txt(" = "), Num(design.regionVRds[i], "%3.1lf kN")},
             "bold");
    pass.NextLine();
  }
}
