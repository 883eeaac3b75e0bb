/*
 * Prints the flexural reinforcement design block for rectangular sections and for T-beams whose
 * neutral axis stays in the flange, and hands the web case to PrintWebCase. Lines take their
 * numbers from one RequiredSteelResult and never recompute them. The flags compressionNeeded and
 * compressionYields choose which formula lines appear, and PrintRectangularZone fixes their order
 * from the header to the verdicts.
 */
#include "report/blocks/RequiredSteelBlock.h"

#include "calc/RequiredSteel.h"
#include "report/ReportWriter.h"
#include "report/blocks/RequiredSteelLines.h"

using namespace required;

namespace {

// The flange flag swaps b for b_f in both the symbol and the value. The leading 10^6 turns M_Ed
// from kNm into Nmm, so K comes out dimensionless.
void PrintMomentCoefficient(ReportWriter& p, const RequiredSteelResult& r,
                            bool flange) {  // R1, R1r
  BlockLine(p, p.runX).T("K ").T(" = ").T("M ").Sub("Ed ").T(" / (f ");
  if (flange) {
    BlockLine(p, p.runX).Sub("ck").T("×b ").Sub("f ").T("×d²) =");
  } else {
    BlockLine(p, p.runX).Sub("ck").T("×b×d²) = ").T(" ");
  }
  BlockLine(p, p.runX)
      .T("10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_Ed, "%3.1lf")
      .T(" / (")
      .Val(r.f_ck, "%2.0lf")
      .T("×")
      .Val(flange ? r.b_f : r.b_rect, "%3.1lf")
      .T("×")
      .Val(r.d, "%3.1lf²")
      .T(") = ")
      .Val(r.K, "%1.3lf");
}

// Here the product is divided by 10^6 to give M_bal back in kNm.
void PrintBalancedMoment(ReportWriter& p, const RequiredSteelResult& r, bool flange) {  // R2, R2r
  BlockLine(p, p.runX).T("M ").Sub("bal ").T(" = ").T("K ").Sub("bal ").T("×f ");
  if (flange) {
    BlockLine(p, p.runX).Sub("ck ").T("×b ").Sub("f ").T("×d² = ");
  } else {
    BlockLine(p, p.runX).Sub("ck ").T("×b×d² = ");
  }
  BlockLine(p, p.runX)
      .Val(r.K_bal, "%1.3lf")
      .T("×")
      .Val(r.f_ck, "%3.0lf")
      .T("×")
      .Val(flange ? r.b_f : r.b_rect, "%3.1lf")
      .T("×")
      .Val(r.d, "%1.2lf²")
      .T(" / 10 ")
      .Sup("6 ")
      .T(" = ")
      .Val(r.M_bal, "%3.1lf kNm ");
}

// The sign and the verdict come only from compressionNeeded, not from comparing K_bal and K. They
// are right only if the calculation set that flag from these same two numbers.
void PrintCoefficientDecision(ReportWriter& p, const RequiredSteelResult& r) {  // D1, D2
  const bool needed = r.compressionNeeded;
  BlockLine(p, p.runX)
      .T("K ")
      .Sub("bal ")
      .Val(r.K_bal, " = %1.3lf ")
      .T(needed ? " <  K " : " >  K ")
      .Sub(" ")
      .Val(r.K, " = %1.3lf ");
  p.runX += 20;
  BlockLine(p, p.runX).T(needed ? "Survearmatuur vajalik!" : "Survearmatuur pole vajalik!").T(" ");
}

// The start of A1 and A2: the concrete share of the balanced state.
void PrintConcreteShareFormula(ReportWriter& p, const RequiredSteelResult& r) {
  // The coefficient is lambda/2 with a decimal comma, so lambda 0.8 gives "×d×(1-0,4×". The
  // parenthesis is left open for ξ_bal and the caller's closing text.
  const std::string lever = "×d×(1-" + FormulaConstant(r.lambda / 2) + "×";
  BlockLine(p, p.runX)
      .T("A ")
      .Sub("s ")
      .T(" = ")
      .T("M ")
      .Sub("bal ")
      .T("× ")
      .Sym("g")
      .Sub("a ")
      .T(" / (f ")
      .Sub("yk,a ")
      .T(lever)
      .Sym("x ")
      .Sub("bal ");
}

// Closes both parentheses and appends A_s2_req after a plus, so each tension-area line continues
// from its A's term.
void PrintConcreteShareNumbers(ReportWriter& p, const RequiredSteelResult& r) {
  const std::string lever = "×(1-" + FormulaConstant(r.lambda / 2) + "×";
  BlockLine(p, p.runX)
      .T("10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_bal, "%3.1lf")
      .T("×")
      .Val(r.gamma_s, "%1.2lf")
      .T(" / (")
      .Val(r.f_yk, "%3.0lf")
      .T("×")
      .Val(r.d, "%3.1lf")
      .T(lever)
      .Val(r.xi_lim, "%1.3lf")
      .T(")) +  ")
      .Val(r.A_s2_req, "%3.1lf");
}

void PrintYieldingTensionArea(ReportWriter& p, const RequiredSteelResult& r) {  // A1
  PrintConcreteShareFormula(p, r);
  BlockLine(p, p.runX).T(")) + A'").Sub("s ").T(" = ");
  PrintConcreteShareNumbers(p, r);
  BlockLine(p, p.runX).T(" = ").Val(r.A_s_req, "%3.1lf mm²");
}

// Non-yielding compression bars work at σ_sc, so γ_a·σ_sc,a/f_yk,a follows A's, and the numbers
// need their own row with a fresh "A_s =".
void PrintElasticTensionArea(ReportWriter& p,
                             const RequiredSteelResult& r) {  // A2, then A3 on the next line
  PrintConcreteShareFormula(p, r);
  BlockLine(p, p.runX)
      .T(")) + A'")
      .Sub("s ")
      .T("×")
      .Sym("g ")
      .Sub("a ")
      .T("×")
      .Sym("s ")
      .Sub("sc,a ")
      .T(" / ")
      .T("f ")
      .Sub("yk,a ");
  Down(p, 1);
  BlockLine(p, p.runX).T("A ").Sub("s ").T(" = ");
  PrintConcreteShareNumbers(p, r);
  BlockLine(p, p.runX)
      .T("×")
      .Val(r.gamma_s, "%1.2lf")
      .T("×")
      .Val(r.sigma_sc, "%3.1lf")
      .T(" / ")
      .Val(r.f_yk, "%3.1lf")
      .T(" = ")
      .Val(r.A_s_req, "%3.1lf mm²");
}

// η enters through EtaTimes only when eta differs from 1: eta 1 gives "(2×" and eta 0.9 gives
// "(2×0,9×".
void PrintLeverArm(ReportWriter& p, const RequiredSteelResult& r) {  // S1
  const std::string twice = "(2×" + EtaTimes(r);
  const std::string twiceNumbers = "/ " + twice;
  BlockLine(p, p.runX)
      .T("z")
      .T(" = ")
      .T("d×(0,5+(0,25-K×")
      .Sym("g ")
      .Sub("c")
      .T(" / ")
      .T(twice)
      .Sym("a ")
      .Sub("cc")
      .T(") ")
      .Sup("0,5")
      .T(") = ")
      .Val(r.d, "%3.1lf")
      .T("× (0,5+(0,25-")
      .Val(r.K, "%1.3lf")
      .T("×")
      .Val(r.gamma_c, "%1.2lf")
      .T(twiceNumbers)
      .Val(r.alpha_cc, "%1.2lf")
      .T(")")
      .Sup("0,5")
      .T(") = ")
      .Val(r.z, "%3.1lf mm");
}

// Uses the z just printed by PrintLeverArm, not the balanced state.
void PrintLeverArmTensionArea(ReportWriter& p, const RequiredSteelResult& r) {  // S2
  BlockLine(p, p.runX)
      .T("A ")
      .Sub("s ")
      .T(" = ")
      .T("M ")
      .Sub("Ed ")
      .T("× ")
      .Sym("g")
      .Sub("a ")
      .T(" / (f ")
      .Sub("yk,a ")
      .T("×")
      .T("z")
      .T(") = ")
      .T("10 ")
      .Sup("6 ")
      .T("×")
      .Val(r.M_Ed, "%3.1lf")
      .T("×")
      .Val(r.gamma_s, "%1.2lf")
      .T(" / (")
      .Val(r.f_yk, "%3.0lf")
      .T("×")
      .Val(r.z, "%3.1lf")
      .T(") = ")
      .Val(r.A_s_req, "%3.1lf mm²");
}

// The rectangular and flange cases differ only in their title and in b versus b_f. The return
// after the tension verdict ends the branch without compression steel.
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
  // Compression steel is needed from here: d'/d against d_piir decides, through compressionYields,
  // between yield-based and stress-based areas.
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

// Indents runX by 10 units only for the bold title; each later Down returns to the margin. The
// hogging line prints M_Ed_signed, while the formulas use M_Ed.
void PrintRequiredSteelBlock(ReportWriter& p, const RequiredSteelResult& r) {
  Down(p, 2);
  p.runX = p.leftMargin + 10;
  BlockLine(p, p.runX, kBold).T("VAJALIKU PAINDEARMATUURI ARVUTUS");
  if (r.hogging) {
    Down(p, 2);
    BlockLine(p, p.runX, kBold)
        .T("Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M ")
        .Sub("Ed ")
        .Val(r.M_Ed_signed, " = %3.1lf kNm");
  }
  // Rectangular and Flange share one printer, which reads r.which itself to pick its title and
  // width.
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
