#include "report/blocks/BendingBlock.h"

#include <string>

#include "calc/Bending.h"
#include "report/BlockLine.h"
#include "report/DataBlocks.h"
#include "report/InteractionPlot.h"
#include "report/ReportWriter.h"
#include "report/TextRuns.h"
#include "report/blocks/BendingLayerRows.h"

namespace {

// s_z written out for a block that reaches the web, then with its numbers.
void PrintFlangedLeverArm(ReportWriter& p, const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;
  BlockLine(p, L)
      .T("s ")
      .Sub("z")
      .T(" = [s×t ")
      .Sub("w ")
      .T("×s/2 + t ")
      .Sub("f ")
      .T("×(b ")
      .Sub("f ")
      .T(" - t")
      .Sub("w ")
      .T(")×t ")
      .Sub("f ")
      .T("/2 ] / ")
      .T("[s×t ")
      .Sub("w ")
      .T(" + t ")
      .Sub("f ")
      .T("×(b ")
      .Sub("f ")
      .T(" - t ")
      .T("w )]");
  p.NextLine();
  BlockLine(p, L)
      .T("s ")
      .Sub("z ")
      .T(" = [")
      .Val(st.y, "%3.3lf×")
      .Val(s.b_w, "%3.1lf")
      .T("×")
      .Val(st.y, "%3.1lf/2 ")
      .T(" + ")
      .Val(s.h_f, "%3.1lf×(")
      .Val(s.b_f, "%3.1lf - ")
      .Val(s.b_w, "%3.1lf)× ")
      .Val(s.h_f, "%3.1lf/2]")
      .T(" / [")
      .Val(st.y, "%3.1lf")
      .T("×")
      .Val(s.b_w, "%3.1lf ")
      .T(" + ")
      .Val(s.h_f, "%3.1lf×(")
      .T("(")
      .Val(s.b_f, "%3.1lf - ")
      .Val(s.b_w, "%3.1lf)]")
      .T(" = ")
      .Val(st.z_c, "%3.1lf mm");
}

void PrintShortLeverArm(ReportWriter& p, const BendingState& st) {
  const int L = p.leftMargin;
  BlockLine(p, L).T("s ").Sub("z").T(" = s/2 ");
  p.NextLine();
  BlockLine(p, L)
      .T("s ")
      .Sub("z ")
      .T(" = ")
      .Val(st.y, "%3.3lf")
      .T(" / 2 ")
      .T(" = ")
      .Val(st.z_c, "%3.3lf mm");
}

// The words of the compression and the tension bars' rows, which differ in
// nothing else.
struct BarWords {
  const char* stress;     // "Survepinge "
  const char* symbol;     // subscript of σ and F
  const char* bars;       // who yields, or not
  const char* force;      // "Survejõud F "
  const char* area;       // " = A' "
  const char* factor;     // subscript of σ in the force's formula
  const char* areaText;   // format of the area in the numbers
  const char* forceText;  // format of the force
};

constexpr BarWords kCompressionBars = {"Survepinge ", "sc ", "Survearmatuur", "Survejõud F ",
                                       " = A' ",      " sc", "%3.1lf",        "%3.1lf kN"};
constexpr BarWords kTensionBars = {"Tõmbepinge ", "st ", "Tõmbearmatuur", "Tõmbejõud F ",
                                   " = A ",       " st", "%3.2lf",        "%3.2lf kN"};

// σ against f_yd, and whether the bars yield.
void PrintBarStress(ReportWriter& p, const BarWords& words, double sigma, double f_yd) {
  const bool yields = f_yd <= sigma;
  BlockLine line(p, p.leftMargin);
  line.T(words.stress).Sym("s").Sub(words.symbol).Val(sigma, " = %3.1lf MPa");
  if (yields)
    line.T(" >= f ").Sub("yd").T(" =").Val(f_yd, "%3.1lf MPa");
  else
    line.T(" < f ").Sub("yd").T(" =").Val(f_yd, "%1.3lf MPa");
  line.Weight(kBold).Gap(30).T(std::string(" ") + words.bars +
                               (yields ? " voolab!" : " ei voola!"));
}

// F = A×σ, as a formula and with its numbers.
void PrintBarForce(ReportWriter& p, const BarWords& words, double area, double sigma,
                   double force) {
  const int L = p.leftMargin;
  p.NextLine();
  BlockLine(p, L)
      .T(words.force)
      .Sub(words.symbol)
      .T(words.area)
      .Sub("s ")
      .T(" × ")
      .Sym("s ")
      .Sub(words.factor)
      .Sub(" ");
  p.NextLine();
  BlockLine(p, L)
      .T("F ")
      .Sub(words.symbol)
      .Sub(" = ")
      .Val(area, words.areaText)
      .T(" × ")
      .Val(sigma, "%3.1lf")
      .T(" / 1000 ")
      .T(" = ")
      .Val(force, words.forceText);
}

void PrintCompressionSteel(ReportWriter& p, const BendingResult& r) {
  const BendingState& st = r.state;
  p.NextLine();
  if (r.f_yd <= st.sigma_s2) p.NextLine();
  PrintBarStress(p, kCompressionBars, st.sigma_s2, r.f_yd);
  PrintBarForce(p, kCompressionBars, st.A_s2, st.sigma_s2, st.F_s2);
}

void PrintTensionSteel(ReportWriter& p, const BendingResult& r) {
  const BendingState& st = r.state;
  const int L = p.leftMargin;
  p.NextLine();
  if (r.f_yd <= st.sigma_s) {
    p.NextLine();
    PrintBarStress(p, kTensionBars, st.sigma_s, r.f_yd);
    p.NextLine();
    BlockLine(p, L)
        .T("Tõmbearmatuuri deformatsioon")
        .Sym("e ")
        .Sub("st ")
        .Val(st.eps_s, " = %1.5lf ");
    if (st.eps_s > 0.01) {
      // Red after the advance, so the line stays red when it opens a new page.
      p.NextLine();
      p.Canvas().SetTextColor(kRed);
      BlockLine(p, L)
          .T("Tõmbearmatuuri deformatsioon ")
          .Sym("e ")
          .Sub("st ")
          .Val(st.eps_s, " = %1.5lf ")
          .T(" >= 0.01 ");
    }
    p.Canvas().SetTextColor(kBlack);
    p.NextLine();
    BlockLine(p, L)
        .T("Betooni piirdeformatsioon ")
        .Sym("e ")
        .Sub("cc ")
        .Val(r.eps_cu, " = %1.5lf ");
  } else {
    PrintBarStress(p, kTensionBars, st.sigma_s, r.f_yd);
  }
  PrintBarForce(p, kTensionBars, r.section.A_s, st.sigma_s, st.F_s);
}

void PrintResistanceFormula(ReportWriter& p, const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;
  BlockLine(p, L).T("M ").Sub("Rd ").T(" = ").T("F ").Sub("st ");
  if (st.compressionSteelCounts) {
    BlockLine(p, p.runX)
        .T("×(d - s ")
        .Sub("z ")
        .T(") + F ")
        .Sub("sc ")
        .T("×(s ")
        .Sub("z ")
        .T(" - d')  ");
    p.NextLine();
    BlockLine(p, L)
        .T("M ")
        .Sub("Rd ")
        .T(" = ")
        .Val(st.F_s, "[%3.2lf")
        .T("×(")
        .Val(s.d, "%3.1lf ")
        .T(" - ")
        .Val(st.z_c, "%3.1lf")
        .T(") + ")
        .Val(st.F_s2, "%3.2lf")
        .T("×( ")
        .Val(st.z_c, "%3.1lf")
        .T(" - ")
        .Val(s.d2, "%3.1lf")
        .T(")] / 1000 = ")
        .Val(st.M_Rd, "%3.1lf kNm");
  } else {
    BlockLine(p, p.runX).T("×(d - s ").Sub("z ").T(")");
    p.NextLine();
    BlockLine(p, L)
        .T("M ")
        .Sub("Rd ")
        .T(" = ")
        .Val(st.F_s, "%3.2lf")
        .T("×(")
        .Val(s.d, "%3.1lf ")
        .T(" - ")
        .Val(st.z_c, "%3.1lf")
        .T(") / 1000 = ")
        .Val(st.M_Rd, "%3.1lf kNm");
  }
}

// One verdict line, bold, the whole line red when the check fails. Call it
// right after the line's advance, so a red line that opens a page is red.
// Under an axial force the resistance is M_Rd(N_Ed).
void PrintResistanceVerdict(ReportWriter& p, const BendingResult& r) {
  const CheckRecord& check = r.resistance;
  BlockLine line = BlockLine::CheckRow(p, p.leftMargin, check.passed);
  line.T("M ").Sub("Rd");
  if (r.axial)
    line.T("(N ").Sub("Ed").T(") = ");
  else
    line.T(" = ");
  line.Val(check.R_d, "%3.1f")
      .T(check.passed ? " kNm  >  M" : " kNm  <  M")
      .Sub(" Ed")
      .T(" = ")
      .Val(check.E_d, "%3.1lf")
      .T(" kNm")
      .Verdict(check.passed);
}

// A_s ≥ A_s,min, red when it fails. Call it right after the line's advance.
void PrintMinimumArea(ReportWriter& p, const BendingResult& r) {
  const bool ok = r.minimum.passed;
  BlockLine::CheckRow(p, p.leftMargin, ok, kNormal)
      .T("A ")
      .Sub("s ")
      .T(" = ")
      .Val(r.section.A_s, "%3.1lf")
      .T(ok ? " ≥ A " : " < A ")
      .Sub("s,min ")
      .T(" = max(0,26×f ")
      .Sub("ctm ")
      .T("/f ")
      .Sub("yk ")
      .T("×b ")
      .Sub("t ")
      .T("×d; 0,0013×b ")
      .Sub("t ")
      .T("×d) = ")
      .Val(r.A_s_min, "%3.1lf mm²")
      .Weight(kBold)
      .Verdict(ok);
}

// A_s or A'_s ≤ A_s,max, red when it fails.
void PrintMaximumArea(ReportWriter& p, const BendingResult& r, bool compression) {
  const CheckRecord& check = compression ? r.maximumCompression : r.maximum;
  BlockLine::CheckRow(p, p.leftMargin, check.passed, kNormal)
      .T(compression ? "A' " : "A ")
      .Sub("s ")
      .T(" = ")
      .Val(check.E_d, "%3.1lf")
      .T(check.passed ? " ≤ A " : " > A ")
      .Sub("s,max ")
      .T(" = 0,04×A ")
      .Sub("c ")
      .T(" = ")
      .Val(r.A_s_max, "%3.1lf mm²")
      .Weight(kBold)
      .Verdict(check.passed);
}

// Above C50/60 the stress block's factors differ from 0.8, 1.0 and 0.0035:
// one row states the values the block works with.
void PrintStressBlock(ReportWriter& p, const BendingResult& r) {
  const int L = p.leftMargin;
  BlockLine(p, L)
      .T("Betooni survetsooni pingeplokk, f ")
      .Sub("ck ")
      .T(" > 50 MPa:  ")
      .Sym("l")
      .T(" = ")
      .Val(r.lambda, "%1.4lf")
      .T(",  ")
      .Sym("h")
      .T(" = ")
      .Val(r.eta, "%1.3lf")
      .T(",  ")
      .Sym("e ")
      .Sub("cu3 ")
      .Val(r.eps_cu, " = %1.5lf");
  p.NextLine();
}

// The interaction diagram fills the 350 units advanced over, as the shear
// plot does, with its limits in a row under it.
void PrintInteraction(ReportWriter& p, const InteractionDiagram& diagram) {
  p.NextLine();
  p.NextLine();
  p.lineY = p.NextLine(350, p.lineStep);
  DrawInteractionPlot(p.Canvas(), 100, 700, p.lineY - 350, 300, diagram);
  p.NextLine();
  BlockLine(p, p.leftMargin)
      .T("M–N interaktsioonidiagramm:  N ")
      .Sub("Rd,t ")
      .T(" = ")
      .Val(diagram.N_Rd_t, "%3.1lf kN,  ")
      .T("N ")
      .Sub("Rd,c ")
      .T(" = ")
      .Val(diagram.N_Rd_c, "%3.1lf kN,  ")
      .T("M ")
      .Sub("Rd ")
      .T("(N = 0) = ")
      .Val(diagram.M_Rd_sagging, "%3.1lf kNm");
}

}  // namespace

void PrintBendingBlock(ReportWriter& p, const BendingResult& r, const InteractionDiagram& diagram) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  const int L = p.leftMargin;

  p.NextLine();
  p.NextLine();
  BlockLine(p, L + 10, kBold).T("PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS").T(" ").T("  ");
  p.NextLine();
  p.NextLine();
  if (r.hogging) {
    BlockLine(p, L, kBold)
        .T("Negatiivne paindemoment: tõmmatud on ristlõike ülemine pool  M ")
        .Sub("Ed ")
        .Val(r.M_Ed, " = %3.1lf kNm");
    p.NextLine();
  }
  if (r.axial) PrintAxialForceRow(p, r);
  if (r.highStrength) PrintStressBlock(p, r);
  PrintDepthsAndAreas(
      p, {s.d, s.d2, s.A_s, st.x_0, st.A_s2, s.A_s2 != 0 && !st.compressionSteelCounts});
  p.NextLine();
  BlockLine(p, L).T("Plastne 0- joon  s ").Val(st.y, " = %3.3llf mm");
  p.NextLine();
  // Measured from the compressed face: the bottom one for a hogging moment.
  BlockLine(p, L)
      .T(r.hogging ? "Betooni survetsooni raskuskeskme kaugus ristlõike alt s "
                   : "Betooni survetsooni raskuskeskme kaugus ristlõike pealt s ")
      .Sub("z");
  p.NextLine();
  if (st.y > s.h_f)
    PrintFlangedLeverArm(p, r);
  else
    PrintShortLeverArm(p, st);
  p.NextLine();
  BlockLine(p, L, kBold)
      .T(r.hogging ? "Betooni survetsooni raskuskese alumisest servast s "
                   : "Betooni survetsooni raskuskese ülemisest servast s ")
      .Sub("z ")
      .T(" = ")
      .Val(st.z_c, "%3.3lf mm");

  // Layers of one table at different stresses, or an axial force: layer by
  // layer, about the gross centroid. Otherwise each table lumped at its
  // centroid, as the block has always shown it.
  if (st.layered || r.axial) {
    PrintLayeredSection(p, r);
  } else {
    if (st.A_s2 > 0) PrintCompressionSteel(p, r);
    if (s.A_s > 0) PrintTensionSteel(p, r);
    p.NextLine();
    p.NextLine();
    PrintResistanceFormula(p, r);
  }
  p.NextLine();
  p.NextLine();
  BlockLine(p, L, kBold)
      .T(r.hogging ? "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike ülemine pool  M "
                   : "Elemendi piirkandevõime paindel, kui tõmmatud ristlõike alumine pool  M ")
      .Sub("Rd ")
      .Val(st.M_Rd, " = %3.1llf kNm");
  p.NextLine();
  PrintResistanceVerdict(p, r);
  if (r.axial) PrintAxialChecks(p, r);
  p.NextLine();
  PrintMinimumArea(p, r);
  p.NextLine();
  PrintMaximumArea(p, r, false);
  if (r.compressionBars) {
    p.NextLine();
    PrintMaximumArea(p, r, true);
  }
  if (r.axial) PrintInteraction(p, diagram);
}
