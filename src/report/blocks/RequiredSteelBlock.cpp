#include "report/blocks/RequiredSteelBlock.h"

#include "calc/RequiredSteel.h"
#include "report/ReportWriter.h"
#include "report/blocks/RequiredSteelLines.h"

using namespace required;

namespace {

void PrintMomentCoefficient(ReportWriter& p, const RequiredSteelResult& r,
                            bool flange) {  // R1, R1r
  Text(p, {Txt("K "), Txt(" = ")});
  Text(p, {Txt("M "), Sub("Ed "), Txt(" / (f ")});
  if (flange) {
    Text(p, {Sub("ck"), Txt("×b "), Sub("f ")});
    Text(p, {Txt("×d²) =")});
  } else {
    Text(p, {Sub("ck"), Txt("×b×d²) = "), Txt(" ")});
  }
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, r.M_Ed, "%3.1lf");
  Value(p, {Txt(" / (")}, r.f_ck, "%2.0lf");
  Value(p, {Txt("×")}, flange ? r.b_f : r.b_rect, "%3.1lf");
  Value(p, {Txt("×")}, r.d, "%3.1lf²");
  Value(p, {Txt(") = ")}, r.K, "%1.3lf");
}

void PrintBalancedMoment(ReportWriter& p, const RequiredSteelResult& r, bool flange) {  // R2, R2r
  Text(p, {Txt("M "), Sub("bal "), Txt(" = ")});
  Text(p, {Txt("K "), Sub("bal "), Txt("×f ")});
  if (flange) {
    Text(p, {Sub("ck "), Txt("×b ")});
    Text(p, {Sub("f "), Txt("×d² = ")});
  } else {
    Text(p, {Sub("ck "), Txt("×b×d² = ")});
  }
  Value(p, {}, r.K_bal, "%1.3lf");
  Value(p, {Txt("×")}, r.f_ck, "%3.0lf");
  Value(p, {Txt("×")}, flange ? r.b_f : r.b_rect, "%3.1lf");
  Value(p, {Txt("×")}, r.d, "%1.2lf²");
  Value(p, {Txt(" / 10 "), Sup("6 "), Txt(" = ")}, r.M_bal, "%3.1lf kNm ");
}

void PrintCoefficientDecision(ReportWriter& p, const RequiredSteelResult& r) {  // D1, D2
  const bool needed = r.compressionNeeded;
  Value(p, {Txt("K "), Sub("bal ")}, r.K_bal, " = %1.3lf ");
  Value(p, {Txt(needed ? " <  K " : " >  K "), Sub(" ")}, r.K, " = %1.3lf ");
  p.runX += 20;
  Text(p, {Txt(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!"), Txt(" ")});
}

// The start of A1 and A2: the concrete share of the balanced state.
void PrintConcreteShareFormula(ReportWriter& p, const RequiredSteelResult& r) {
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("M ")});
  Text(p, {Sub("bal "), Txt("× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  const std::string lever = "×d×(1-" + FormulaConstant(r.lambda / 2) + "×";
  Text(p, {Txt(lever), GrkText("x "), Sub("bal ")});
}

void PrintConcreteShareNumbers(ReportWriter& p, const RequiredSteelResult& r) {
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, r.M_bal, "%3.1lf");
  Value(p, {Txt("×")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, r.f_yk, "%3.0lf");
  Value(p, {Txt("×")}, r.d, "%3.1lf");
  const std::string lever = "×(1-" + FormulaConstant(r.lambda / 2) + "×";
  Value(p, {Txt(lever)}, r.xi_lim, "%1.3lf");
  Value(p, {Txt(")) +  ")}, r.A_s2_req, "%3.1lf");
}

void PrintYieldingTensionArea(ReportWriter& p, const RequiredSteelResult& r) {  // A1
  PrintConcreteShareFormula(p, r);
  Text(p, {Txt(")) + A'"), Sub("s "), Txt(" = ")});
  PrintConcreteShareNumbers(p, r);
  Value(p, {Txt(" = ")}, r.A_s_req, "%3.1lf mm²");
}

void PrintElasticTensionArea(ReportWriter& p,
                             const RequiredSteelResult& r) {  // A2, then A3 on the next line
  PrintConcreteShareFormula(p, r);
  Text(p, {Txt(")) + A'"), Sub("s "), Txt("×")});
  Text(p, {GrkText("g "), Sub("a "), Txt("×")});
  Text(p, {GrkText("s "), Sub("sc,a "), Txt(" / ")});
  Text(p, {Txt("f "), Sub("yk,a ")});
  Down(p, 1);
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  PrintConcreteShareNumbers(p, r);
  Value(p, {Txt("×")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt("×")}, r.sigma_sc, "%3.1lf");
  Value(p, {Txt(" / ")}, r.f_yk, "%3.1lf");
  Value(p, {Txt(" = ")}, r.A_s_req, "%3.1lf mm²");
}

void PrintLeverArm(ReportWriter& p, const RequiredSteelResult& r) {  // S1
  Text(p, {Txt("z"), Txt(" = ")});
  Text(p, {Txt("d×(0,5+(0,25-K×"), GrkText("g "), Sub("c")});
  const std::string twice = "(2×" + EtaTimes(r);
  Text(p, {Txt(" / "), Txt(twice), GrkText("a ")});
  Text(p, {Sub("cc"), Txt(") "), Sup("0,5")});
  Value(p, {Txt(") = ")}, r.d, "%3.1lf");
  Value(p, {Txt("× (0,5+(0,25-")}, r.K, "%1.3lf");
  Value(p, {Txt("×")}, r.gamma_c, "%1.2lf");
  const std::string twiceNumbers = "/ " + twice;
  Value(p, {Txt(twiceNumbers)}, r.alpha_cc, "%1.2lf");
  Value(p, {Txt(")"), Sup("0,5"), Txt(") = ")}, r.z, "%3.1lf mm");
}

void PrintLeverArmTensionArea(ReportWriter& p, const RequiredSteelResult& r) {  // S2
  Text(p, {Txt("A "), Sub("s "), Txt(" = ")});
  Text(p, {Txt("M ")});
  Text(p, {Sub("Ed "), Txt("× "), GrkText("g")});
  Text(p, {Sub("a "), Txt(" / (f "), Sub("yk,a ")});
  Text(p, {Txt("×"), Txt("z"), Txt(") = ")});
  Value(p, {Txt("10 "), Sup("6 "), Txt("×")}, r.M_Ed, "%3.1lf");
  Value(p, {Txt("×")}, r.gamma_s, "%1.2lf");
  Value(p, {Txt(" / (")}, r.f_yk, "%3.0lf");
  Value(p, {Txt("×")}, r.z, "%3.1lf");
  Value(p, {Txt(") = ")}, r.A_s_req, "%3.1lf mm²");
}

void PrintRectangularZone(ReportWriter& p, const RequiredSteelResult& r) {
  const bool flange = r.which == RequiredSteelCase::Flange;
  PrintCaseHeader(p, r,
                  flange ? "Vajaliku armatuuri pindala arvutus kui 0-joon jääb T-tala vöösse "
                         : "Vajaliku armatuuri pindala arvutus ");
  Down(p, 1);
  PrintMomentCoefficient(p, r, flange);
  Down(p, 1);
  PrintBalancedMoment(p, r, flange);

  Down(p, 1);
  PrintCoefficientDecision(p, r);
  if (!r.compressionNeeded) {
    Down(p, 1);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintLeverArm(p, r);
    Down(p, 1);
    PrintLeverArmTensionArea(p, r);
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
    PrintYieldingTensionArea(p, r);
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
    // The flange case's report has always shown this "Korras!" in normal weight.
    PrintAreaVerdict(p, r.compression, true, flange ? kNormal : kBold);
    Down(p, 2);
    PrintTensionAreaTitle(p);
    Down(p, 1);
    PrintElasticTensionArea(p, r);
    Down(p, 2);
    PrintAreaVerdict(p, r.tension, false);
  }
}

}  // namespace

void PrintRequiredSteelBlock(ReportWriter& p, const RequiredSteelResult& r) {
  Down(p, 2);
  p.runX = p.leftMargin + 10;
  Text(p, {Txt("VAJALIKU PAINDEARMATUURI ARVUTUS")}, kBold);
  if (r.hogging) {
    Down(p, 2);
    Value(p,
          {Txt("Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M "), Sub("Ed "),
           Txt("")},
          r.M_Ed_signed, " = %3.1lf kNm", kBold);
  }
  switch (r.which) {
    case RequiredSteelCase::Rectangular:
      PrintRectangularZone(p, r);
      break;
    case RequiredSteelCase::Flange:
      PrintRectangularZone(p, r);
      break;
    case RequiredSteelCase::Web:
      PrintWebCase(p, r);
      break;
  }
}
