/*
 * Prints the shrinkage rows of the deflection block from results already held in DeflectionValues:
 * the free strains, the curvature of each section, their ζ-weighted mix and the deflection it
 * adds. PrintShrinkageDeflection runs the strain rows, then the curvature rows, then its own two
 * bold lines, and each row opens with NextLine so they stack down the page. Only scaling is done
 * here (strains to millionths, span to mm, and 1 - ζ); every printed result is read from the
 * values.
 */
#include "report/blocks/ShrinkageRows.h"

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

namespace {

// Strains and curvatures print in millionths.
constexpr double kMillionths = 1e6;

// " = … ×10⁻⁶" after a formula.
void AppendMillionths(BlockLine& line, double value, const char* format) {
  // The value is multiplied by 1e6 and the ×10⁻⁶ is written after it, so a strain of 0.00035
  // prints as 350.0×10⁻⁶ with "%3.1f", and a curvature of 2.5e-7 1/mm prints as 0.2500×10⁻⁶ with
  // "%1.4f".
  line.Val(value * kMillionths, format).T("×10").Sup("-6");
}

// ε_cs·α_e,L·S/I with its numbers, for one of the two sections.
void PrintCurvature(ReportWriter& w, const DeflectionValues& v, const char* words,
                    const char* section, double S, double I, double curvature) {
  // A named BlockLine is needed because AppendMillionths takes the line by reference, so the chain
  // is broken around each call and carried on afterwards.
  BlockLine line(w, w.leftMargin);
  line.T(words).T("1/r ").Sub(section).T(" = ");
  AppendMillionths(line, v.shrinkage.eps_cs, "%3.1f");
  line.T(" x ")
      .Val(v.alpha_e_L, "%3.2f")
      .T(" x ")
      .Val(S, "%3.0f")
      .T(" / ")
      .Val(I, "%3.0f")
      .T(" = ");
  // The result is the curvature passed in, not a product of the printed factors, so the row shows
  // whatever the calculation stored.
  AppendMillionths(line, curvature, "%1.4f");
  line.T(" 1/mm");
}

// The drying and autogenous strains of 3.1.4 and their sum.
void PrintShrinkageStrains(ReportWriter& w, const DeflectionValues& v) {
  // Two NextLine calls leave a blank line above the heading, and each braced scope ends its
  // BlockLine before the next NextLine.
  const int L = w.leftMargin;
  const ShrinkageValues& s = v.shrinkage;
  w.NextLine();
  w.NextLine();
  BlockLine(w, L).T("KAHANEMISEST LÄBIPAINE");
  w.NextLine();
  {
    BlockLine line(w, L);
    line.T("Kuivamiskahanemine ")
        .Sym("e")
        .Sub(" cd")
        .T(" = k")
        .Sub(" h")
        .T(" x ")
        .Sym("e")
        .Sub(" cd,0")
        .T(" = ")
        .Val(s.k_h, "%1.3f")
        .T(" x ");
    // The drying strain is the factor k_h times the basic strain; both strains go through
    // AppendMillionths, so all three amounts share the ×10⁻⁶ scale.
    AppendMillionths(line, s.eps_cd0, "%3.1f");
    line.T(" = ");
    AppendMillionths(line, s.eps_cd, "%3.1f");
  }
  w.NextLine();
  {
    BlockLine line(w, L);
    line.T("Autogeenne kahanemine ")
        .Sym("e")
        .Sub(" ca")
        .T(" = 2,5 x (f")
        .Sub(" ck")
        .T(" - 10) x 10")
        .Sup("-6")
        .T(" = ");
    AppendMillionths(line, s.eps_ca, "%3.1f");
  }
  w.NextLine();
  {
    BlockLine line(w, L);
    line.T("Kahanemisdeformatsioon ")
        .Sym("e")
        .Sub(" cs")
        .T(" = ")
        .Sym("e")
        .Sub(" cd")
        .T(" + ")
        .Sym("e")
        .Sub(" ca")
        .T(" = ");
    AppendMillionths(line, s.eps_cs, "%3.1f");
  }
  w.NextLine();
  BlockLine(w, L)
      .T("Kahanemiskõverus 1/r")
      .Sub(" cs")
      .T(" = ")
      .Sym("e")
      .Sub(" cs")
      .T(" x ")
      .Sym("a")
      .Sub(" e,L")
      .T(" x S / I")
      .T("                 EVS-EN 1992-1-1:2007  avaldis (7.21) ");
}

// The shrinkage curvature of each section and the two combined by ζ.
void PrintShrinkageCurvatures(ReportWriter& w, const DeflectionValues& v) {
  const int L = w.leftMargin;
  w.NextLine();
  // The uncracked row pairs S_I with I_red_L, and the cracked row pairs S_II with I_pragu; both
  // use the same ε_cs and α_e,L.
  PrintCurvature(w, v, "Pragunemata ", "cs,I", v.S_I, v.I_red_L, v.curvature_cs_I);
  w.NextLine();
  PrintCurvature(w, v, "Pragunenud ", "cs,II", v.S_II, v.I_pragu, v.curvature_cs_II);
  w.NextLine();
  {
    // (7.18) with the whole load's ζ: 0 when the section does not crack.
    BlockLine line(w, L);
    line.T("1/r")
        .Sub(" cs")
        .T(" = ")
        .Sym("z")
        .T(" x 1/r")
        .Sub(" cs,II")
        .T(" + (1-")
        .Sym("z")
        .T(") x 1/r")
        .Sub(" cs,I")
        .T(" = ")
        .Val(v.zeta_cs, "%3.3f")
        .T(" x ");
    // ζ weights the cracked curvature and 1 - ζ the uncracked one. For example, ζ = 0.600 with 3.0
    // and 1.0 (×10⁻⁶) gives 1.8 + 0.4 = 2.2×10⁻⁶ 1/mm. With ζ = 0, only the uncracked term
    // remains.
    AppendMillionths(line, v.curvature_cs_II, "%1.4f");
    line.T(" + ").Val(1 - v.zeta_cs, "%3.3f").T(" x ");
    AppendMillionths(line, v.curvature_cs_I, "%1.4f");
    line.T(" = ");
    AppendMillionths(line, v.curvature_cs, "%1.4f");
    line.T(" 1/mm");
  }
}

}  // namespace

// L_span is taken in metres and printed ×1000 in mm. A curvature of 2.2×10⁻⁶ 1/mm over 6 m gives
// 2.2e-6 × 6000² / 8 = 9.9 mm, but the printed w_cs is read from v.
void PrintShrinkageDeflection(ReportWriter& w, const DeflectionValues& v, double L_span) {
  const int L = w.leftMargin;
  PrintShrinkageStrains(w, v);
  PrintShrinkageCurvatures(w, v);
  w.NextLine();
  {
    BlockLine line(w, L, kBold);
    line.T("Kahanemisest w").Sub(" cs").T(" = 1/r").Sub(" cs").T(" x L²/8 = ");
    AppendMillionths(line, v.curvature_cs, "%1.4f");
    line.T(" x ").Val(L_span * 1000, "%3.0f ²").T("/8 = ").Val(v.w_cs, "%3.1f mm");
  }
  w.NextLine();
  // The total adds v.total.w (own weight plus imposed load) and w_cs; the printed sum is v.w as
  // stored, not added up here.
  BlockLine(w, L, kBold)
      .T("Kokku w = w")
      .Sub(" oma+kasu")
      .T(" + w")
      .Sub(" cs")
      .T(" = ")
      .Val(v.total.w, "%3.1f")
      .T(" + ")
      .Val(v.w_cs, "%3.1f")
      .T(" = ")
      .Val(v.w, "%3.1f mm");
}
