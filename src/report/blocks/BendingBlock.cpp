#include "report/blocks/BendingBlock.h"

#include "calc/Bending.h"
#include "report/DataBlocks.h"
#include "report/ReportWriter.h"
#include "report/RunPieces.h"
#include "report/TextRuns.h"

namespace {

// s_z written out for a block that reaches the web, then with its numbers.
void PrintFlangedLeverArm(ReportWriter& p, const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("s "), Sub("z"), Txt(" = [s×t ")});
  Text(p, p.runX, p.lineY, {Sub("w "), Txt("×s/2 + t "), Sub("f ")});
  Text(p, p.runX, p.lineY, {Txt("×(b "), Sub("f "), Txt(" - t")});
  Text(p, p.runX, p.lineY, {Sub("w "), Txt(")×t "), Sub("f ")});
  Text(p, p.runX, p.lineY, {Txt("/2 ] / "), Txt("[s×t "), Sub("w ")});
  Text(p, p.runX, p.lineY, {Txt(" + t "), Sub("f "), Txt("×(b ")});
  Text(p, p.runX, p.lineY, {Sub("f "), Txt(" - t "), Txt("w )]")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("s "), Sub("z "), Txt(" = [")}, st.y, "%3.3lf×");
  Value(p, p.runX, p.lineY, {}, s.b_w, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt("×")}, st.y, "%3.1lf/2 ");
  Value(p, p.runX, p.lineY, {Txt(" + ")}, s.h_f, "%3.1lf×(");
  Value(p, p.runX, p.lineY, {}, s.b_f, "%3.1lf - ");
  Value(p, p.runX, p.lineY, {}, s.b_w, "%3.1lf)× ");
  Value(p, p.runX, p.lineY, {}, s.h_f, "%3.1lf/2]");
  Value(p, p.runX, p.lineY, {Txt(" / [")}, st.y, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt("×")}, s.b_w, "%3.1lf ");
  Value(p, p.runX, p.lineY, {Txt(" + ")}, s.h_f, "%3.1lf×(");
  Value(p, p.runX, p.lineY, {Txt("(")}, s.b_f, "%3.1lf - ");
  Value(p, p.runX, p.lineY, {}, s.b_w, "%3.1lf)]");
  Value(p, p.runX, p.lineY, {Txt(" = ")}, st.z_c, "%3.1lf mm");
}

void PrintShortLeverArm(ReportWriter& p, const BendingState& st) {
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("s "), Sub("z"), Txt(" = s/2 ")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("s "), Sub("z "), Txt(" = ")}, st.y, "%3.3lf");
  Value(p, p.runX, p.lineY, {Txt(" / 2 "), Sub(""), Txt(" = ")}, st.z_c, "%3.3lf mm");
}

void PrintCompressionSteel(ReportWriter& p, const BendingResult& r) {
  const BendingState& st = r.state;
  const double f_yd = r.f_yd;
  const int L = p.leftMargin;
  p.NextLine();
  const bool yields = f_yd <= st.sigma_s2;
  if (yields) p.NextLine();
  Value(p, L, p.lineY, {Txt("Survepinge "), GrkText("s"), Sub("sc ")}, st.sigma_s2,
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
  Value(p, L, p.lineY, {Txt("F "), Sub("sc "), Sub(" = ")}, st.A_s2, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" × ")}, st.sigma_s2, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" / 1000 "), Sub(""), Txt(" = ")}, st.F_s2, "%3.1lf kN");
}

void PrintTensionSteel(ReportWriter& p, const BendingResult& r) {
  const BendingState& st = r.state;
  const double f_yd = r.f_yd;
  const int L = p.leftMargin;
  p.NextLine();
  const bool yields = f_yd <= st.sigma_s;
  if (yields) {
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Tõmbepinge "), GrkText("s"), Sub("st ")}, st.sigma_s,
          " = %3.1lf MPa");
    Value(p, p.runX, p.lineY, {Txt(" >= f "), Sub("yd"), Txt(" =")}, f_yd, "%3.1lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Tõmbearmatuur voolab!")}, kBold);
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Tõmbearmatuuri deformatsioon"), GrkText("e "), Sub("st ")}, st.eps_s,
          " = %1.5lf ");
    if (st.eps_s > 0.01) {
      // Red after the advance, so the line stays red when it opens a new page.
      p.NextLine();
      p.Canvas().SetTextColor(kRed);
      Value(p, L, p.lineY, {Txt("Tõmbearmatuuri deformatsioon "), GrkText("e "), Sub("st ")},
            st.eps_s, " = %1.5lf ");
      Text(p, p.runX, p.lineY, {Txt(" >= 0.01 ")});
    }
    p.Canvas().SetTextColor(kBlack);
    p.NextLine();
    Value(p, L, p.lineY, {Txt("Betooni piirdeformatsioon "), GrkText("e "), Sub("cc ")}, r.eps_cu,
          " = %1.5lf ");
  } else {
    Value(p, L, p.lineY, {Txt("Tõmbepinge "), GrkText("s"), Sub("st ")}, st.sigma_s,
          " = %3.1lf MPa");
    Value(p, p.runX, p.lineY, {Txt(" < f "), Sub("yd"), Txt(" =")}, f_yd, "%1.3lf MPa");
    Text(p, p.runX + 30, p.lineY, {Txt(" Tõmbearmatuur ei voola!")}, kBold);
  }
  p.NextLine();
  Text(p, L, p.lineY, {Txt("Tõmbejõud F "), Sub("st "), Txt(" = A ")});
  Text(p, p.runX, p.lineY, {Sub("s "), Txt(" × "), GrkText("s ")});
  Text(p, p.runX, p.lineY, {Sub(" st"), Sub(""), Sub(" ")});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("F "), Sub("st "), Sub(" = ")}, r.section.A_s, "%3.2lf");
  Value(p, p.runX, p.lineY, {Txt(" × ")}, st.sigma_s, "%3.1lf");
  Value(p, p.runX, p.lineY, {Txt(" / 1000 "), Sub(""), Txt(" = ")}, st.F_s, "%3.2lf kN");
}

void PrintResistanceFormula(ReportWriter& p, const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")});
  Text(p, p.runX, p.lineY, {Sub(""), Txt("F "), Sub("st ")});
  if (st.compressionSteelCounts) {
    Text(p, p.runX, p.lineY, {Txt("×(d - s "), Sub("z "), Txt("")});
    Text(p, p.runX, p.lineY, {Txt(") + F "), Sub("sc "), Txt("×(s ")});
    Text(p, p.runX, p.lineY, {Sub("z "), Txt(" - d')  "), Sub("")});
    p.NextLine();
    Value(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")}, st.F_s, "[%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×(")}, s.d, "%3.1lf ");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, st.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(") + ")}, st.F_s2, "%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×( ")}, st.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, s.d2, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(")] / 1000 = ")}, st.M_Rd, "%3.1lf kNm");
  } else {
    Text(p, p.runX, p.lineY, {Txt("×(d - s "), Sub("z "), Txt(")")});
    p.NextLine();
    Value(p, L, p.lineY, {Txt("M "), Sub("Rd "), Txt(" = ")}, st.F_s, "%3.2lf");
    Value(p, p.runX, p.lineY, {Txt("×(")}, s.d, "%3.1lf ");
    Value(p, p.runX, p.lineY, {Txt(" - ")}, st.z_c, "%3.1lf");
    Value(p, p.runX, p.lineY, {Txt(") / 1000 = ")}, st.M_Rd, "%3.1lf kNm");
  }
}

// One verdict line, bold, the whole line red when the check fails. Call it
// right after the line's advance, so a red line that opens a page is red.
void PrintResistanceVerdict(ReportWriter& p, const BendingResult& r) {
  const CheckRecord& check = r.resistance;
  const int L = p.leftMargin;
  const bool ok = check.passed;
  if (!ok) p.Canvas().SetTextColor(kRed);
  Value(p, L, p.lineY, {Txt("M "), Sub("Rd"), Txt(" = ")}, check.R_d, "%3.1f", kBold);
  if (ok) {
    Value(p, p.runX, p.lineY, {Txt(" kNm  >  M"), Sub(" Ed"), Txt(" = ")}, check.E_d, "%3.1lf",
          kBold);
    Text(p, p.runX, p.lineY, {Txt(" kNm"), Txt(""), Txt("        Korras!")}, kBold);
  } else {
    Value(p, p.runX, p.lineY, {Txt(" kNm  <  M"), Sub(" Ed"), Txt(" = ")}, check.E_d, "%3.1lf",
          kBold);
    Text(p, p.runX, p.lineY, {Txt(" kNm")}, kBold);
    Text(p, p.runX, p.lineY, {Txt("       Ei rahulda!")}, kBold);
  }
  p.Canvas().SetTextColor(kBlack);
}

// The verdict ending an area row, bold; black again after a failed row.
void PrintAreaVerdictWord(ReportWriter& p, const CheckRecord& check) {
  Text(p, p.runX, p.lineY, {Txt(check.passed ? "        Korras!" : "       Ei rahulda!")}, kBold);
  p.Canvas().SetTextColor(kBlack);
}

// A_s ≥ A_s,min, red when it fails. Call it right after the line's advance.
void PrintMinimumArea(ReportWriter& p, const BendingResult& r) {
  const bool ok = r.minimum.passed;
  if (!ok) p.Canvas().SetTextColor(kRed);
  Value(p, p.leftMargin, p.lineY, {Txt("A "), Sub("s "), Txt(" = ")}, r.section.A_s, "%3.1lf");
  Text(p, p.runX, p.lineY, {Txt(ok ? " ≥ A " : " < A "), Sub("s,min "), Txt(" = max(0,26×f ")});
  Text(p, p.runX, p.lineY, {Sub("ctm "), Txt("/f "), Sub("yk ")});
  Text(p, p.runX, p.lineY, {Txt("×b "), Sub("t "), Txt("×d; 0,0013×b ")});
  Value(p, p.runX, p.lineY, {Sub("t "), Txt("×d) = ")}, r.A_s_min, "%3.1lf mm²");
  PrintAreaVerdictWord(p, r.minimum);
}

// A_s or A'_s ≤ A_s,max, red when it fails.
void PrintMaximumArea(ReportWriter& p, const BendingResult& r, bool compression) {
  const CheckRecord& check = compression ? r.maximumCompression : r.maximum;
  if (!check.passed) p.Canvas().SetTextColor(kRed);
  Value(p, p.leftMargin, p.lineY, {Txt(compression ? "A' " : "A "), Sub("s "), Txt(" = ")},
        check.E_d, "%3.1lf");
  Text(p, p.runX, p.lineY,
       {Txt(check.passed ? " ≤ A " : " > A "), Sub("s,max "), Txt(" = 0,04×A ")});
  Value(p, p.runX, p.lineY, {Sub("c "), Txt(" = ")}, r.A_s_max, "%3.1lf mm²");
  PrintAreaVerdictWord(p, check);
}

// Above C50/60 the stress block's factors differ from 0.8, 1.0 and 0.0035:
// one row states the values the block works with.
void PrintStressBlock(ReportWriter& p, const BendingResult& r) {
  const int L = p.leftMargin;
  Text(p, L, p.lineY, {Txt("Betooni survetsooni pingeplokk, f "), Sub("ck "), Txt(" > 50 MPa:  ")});
  Value(p, p.runX, p.lineY, {GrkText("l"), Txt(" = ")}, r.lambda, "%1.4lf");
  Value(p, p.runX, p.lineY, {Txt(",  "), GrkText("h"), Txt(" = ")}, r.eta, "%1.3lf");
  Value(p, p.runX, p.lineY, {Txt(",  "), GrkText("e "), Sub("cu3 ")}, r.eps_cu, " = %1.5lf");
  p.NextLine();
}

}  // namespace

void PrintBendingBlock(ReportWriter& p, const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;

  p.NextLine();
  p.NextLine();
  Text(p, L + 10, p.lineY, {Txt("PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS"), Txt(" "), Txt("  ")},
       kBold);
  p.NextLine();
  p.NextLine();
  if (r.hogging) {
    Value(p, L, p.lineY,
          {Txt("Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M "), Sub("Ed "),
           Txt("")},
          r.M_Ed, " = %3.1lf kNm", kBold);
    p.NextLine();
  }
  if (r.highStrength) PrintStressBlock(p, r);
  PrintDepthsAndAreas(
      p, {s.d, s.d2, s.A_s, st.x_0, st.A_s2, s.A_s2 != 0 && !st.compressionSteelCounts});
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Plastne 0- joon  s ")}, st.y, " = %3.3llf mm");
  p.NextLine();
  // Measured from the compressed face: the bottom one for a hogging moment.
  Text(p, L, p.lineY,
       {Txt(r.hogging ? "Betooni survetsooni raskuskeskme kaugus ristlõike alt s "
                      : "Betooni survetsooni raskuskeskme kaugus ristlõike pealt s "),
        Sub("z")});
  p.NextLine();
  if (st.y > s.h_f)
    PrintFlangedLeverArm(p, r);
  else
    PrintShortLeverArm(p, st);
  p.NextLine();
  Value(p, L, p.lineY,
        {Txt(r.hogging ? "Betooni survetsooni raskuskese alumisest servast s "
                       : "Betooni survetsooni raskuskese ülemisest servast s "),
         Sub("z "), Txt(" = ")},
        st.z_c, "%3.3lf mm", kBold);

  if (st.A_s2 > 0) PrintCompressionSteel(p, r);
  if (s.A_s > 0) PrintTensionSteel(p, r);
  p.NextLine();
  p.NextLine();
  PrintResistanceFormula(p, r);
  p.NextLine();
  p.NextLine();
  Value(
      p, L, p.lineY,
      {Txt(r.hogging ? "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike ülemine pool  M "
                     : "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike alumine pool  M "),
       Sub("Rd "), Txt("")},
      st.M_Rd, " = %3.1llf kNm", kBold);
  p.NextLine();
  PrintResistanceVerdict(p, r);
  p.NextLine();
  PrintMinimumArea(p, r);
  p.NextLine();
  PrintMaximumArea(p, r, false);
  if (r.compressionBars) {
    p.NextLine();
    PrintMaximumArea(p, r, true);
  }
}
