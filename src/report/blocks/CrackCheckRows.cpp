/*
 * Prints the three verdict rows of the crack block: the steel stress against 0,8×f_yk, the crack
 * width against w_max and the minimum crack steel of (7.1). Each check is a CheckRecord. Its E_d
 * and R_d give the printed numbers, and its passed flag marks the row and chooses the verdict.
 */
#include "report/blocks/CrackCheckRows.h"

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

namespace {

// The sign states how the two numbers compare.
const char* Comparison(const CheckRecord& check) { return check.E_d <= check.R_d ? " ≤ " : " > "; }
}  // namespace

void PrintStressCheck(ReportWriter& w, const CrackBlockValues& v) {
  const int L = w.leftMargin;
  // When characteristicGiven is set, the row prints M_Ek and σ_s from v. The check row below reads
  // v.stressCheck either way.
  if (v.characteristicGiven) {
    BlockLine(w, L)
        .T("Normkoormusest paindemoment M ")
        .Sub("Ek ")
        .T(" = ")
        .Val(v.M_k, "%3.1lf kNm")
        .T(", varraste suurim tõmbepinge ")
        .Sym("s ")
        .Sub("s ")
        .T(" = ")
        .Val(v.sigma_s_k, "%3.1lf MPa");
  } else {
    BlockLine(w, L)
        .T("Normkoormuse paindemomenti M ")
        .Sub("Ek ")
        .T(" ei ole antud: pinget kontrollitakse momendiga M ")
        .Sub("Et");
  }
  w.NextLine();
  const CheckRecord& check = v.stressCheck;
  BlockLine line = BlockLine::CheckRow(w, L, check.passed);
  // A hogging moment stresses the top bars: their stress is compared by size.
  if (v.hoggingK)
    line.T("|").Sym("s ").Sub("s").T("|");
  else
    line.Sym("s ").Sub("s ");
  // The sign between the numbers comes from Comparison, that is from E_d ≤ R_d, while the row's
  // marking and verdict follow check.passed.
  line.T(" = ")
      .Val(check.E_d, "%3.1lf")
      .T(Comparison(check))
      .T("0,8×f ")
      .Sub("yk ")
      .T(" = ")
      .Val(check.R_d, "%3.1lf MPa")
      .Verdict(check.passed);
}

void PrintWidthVerdict(ReportWriter& w, const CheckRecord& check) {
  BlockLine::CheckRow(w, w.leftMargin, check.passed)
      .T("w ")
      .Sub("k ")
      .T(" = ")
      .Val(check.E_d, "%1.3lf")
      .T(Comparison(check))
      .T("w ")
      .Sub("max ")
      .T(" = ")
      .Val(check.R_d, "%1.3lf mm")
      .Verdict(check.passed);
}

void PrintMinimumSteel(ReportWriter& w, const MinimumCrackSteel& m) {
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  BlockLine(w, L)
      .T("Pragude piiramise miinimumarmatuur A ")
      .Sub("s,min ")
      .T(" = k ")
      .Sub("c ")
      .T("×k×f ")
      .Sub("ct,eff ")
      .T("×A ")
      .Sub("ct ")
      .T(" / ")
      .Sym("s ")
      .Sub("s ")
      .T("       EVS-EN 1992-1-1:2007  avaldis (7.1) ");
  w.NextLine();
  {
    // A flange in the tension zone adds its own k_c (7.3) and k.
    BlockLine line(w, L);
    // With no flange area in tension the row reads k_c×k×f_ct,eff×A_ct / σ_s, for example
    // 0.400×1.000×2.90×60000.0 / 500.0 = 139.2 mm². With a flange, f_ct,eff moves outside the
    // parentheses that hold the web and flange terms.
    const bool flange = m.A_ct_flange > 0;
    line.T("A ").Sub("s,min ").T(flange ? " = (" : " = ");
    line.Val(m.k_c_web, "%1.3lf").T("×").Val(m.k_web, "%1.3lf").T("×");
    if (!flange) line.Val(m.f_ct_eff, "%1.2lf").T("×");
    line.Val(m.A_ct_web, "%3.1lf");
    if (flange) {
      line.T(" + ")
          .Val(m.k_c_flange, "%1.3lf")
          .T("×")
          .Val(m.k_flange, "%1.3lf")
          .T("×")
          .Val(m.A_ct_flange, "%3.1lf")
          .T(")×")
          .Val(m.f_ct_eff, "%1.2lf");
    }
    line.T(" / ").Val(m.sigma_s, "%3.1lf").T(" = ").Val(m.A_s_min, "%3.1lf mm²");
  }
  w.NextLine();
  const CheckRecord& check = m.check;
  // E_d is A_s,min and R_d is the provided A_s. The comparison word " ≤ A " or " > A " is picked
  // from those two numbers, while the verdict follows check.passed.
  BlockLine::CheckRow(w, L, check.passed)
      .T("A ")
      .Sub("s,min ")
      .T(" = ")
      .Val(check.E_d, "%3.1lf")
      .T(check.E_d <= check.R_d ? " ≤ A " : " > A ")
      .Sub("s ")
      .T(" = ")
      .Val(check.R_d, "%3.1lf mm²")
      .Verdict(check.passed);
}
