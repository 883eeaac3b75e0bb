/*
 * Prints the rows of the bending block for a section worked layer by layer, and the rows of the
 * axial force. PrintLayeredSection writes the neutral axis depth and a header, then one row per
 * bar layer through PrintLayerRows. It follows with the concrete force and the force balance, and
 * hands over to PrintLayeredMoment for M_Rd about the gross centroid. PrintAxialForceRow and
 * PrintAxialChecks stand apart, and all of them only read the BendingResult.
 */
#include "report/blocks/BendingLayerRows.h"

#include <string>

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

namespace {

// "T1" for the first row of the tension table, "S2" for the second of the
// compression table, as the tables are printed.
std::string LayerName(const BarLayer& layer) {
  // A top layer in row 2 gives "S2"; a bottom layer in row 1 gives "T1".
  return (layer.top ? "S" : "T") + std::to_string(layer.row);
}

// One row a layer: its depth, area, strain, stress and force.
void PrintLayerRows(ReportWriter& w, const BendingResult& r) {
  const BendingSection& s = r.section;
  const StrainState& state = r.state.strain;
  const int L = w.leftMargin;
  // Section layers and strain layers are paired by index, and the loop stops at the shorter list,
  // so a layer without a strain entry is not printed.
  for (size_t i = 0; i < s.layers.size() && i < state.layers.size(); ++i) {
    const BarLayer& layer = s.layers[i];
    const LayerStrain& ls = state.layers[i];
    const std::string name = "Kiht " + LayerName(layer) + ": ";
    w.NextLine();
    BlockLine(w, L)
        .T(name)
        .T("d ")
        .Sub("i ")
        .Val(layer.depth, " = %3.1lf mm,  ")
        .T("A ")
        .Sub("s,i ")
        .Val(layer.area, " = %3.1lf mm²,  ")
        .Sym("e ")
        .Sub("i ")
        .Val(ls.strain, " = %1.5lf,  ")
        .Sym("s ")
        .Sub("i ")
        .Val(ls.stress, " = %3.1lf MPa,  ")
        .T("F ")
        .Sub("i ")
        .Val(ls.force, " = %3.2lf kN");
  }
}

// M_Rd about the gross centroid from the concrete's and the layers' forces.
void PrintLayeredMoment(ReportWriter& w, const BendingResult& r) {
  const StrainState& state = r.state.strain;
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  BlockLine(w, L)
      .T("Ristlõike raskuskeskme kaugus survetud servast y ")
      .Sub("c ")
      .Val(r.centroid, " = %3.1lf mm");
  w.NextLine();
  BlockLine(w, L)
      .T("M ")
      .Sub("Rd ")
      .T(" = F ")
      .Sub("c ")
      .T("×(y ")
      .Sub("c ")
      .T(" - s ")
      .Sub("z ")
      .T(") + ΣF ")
      .Sub("i ")
      .T("×(y ")
      .Sub("c ")
      .T(" - d ")
      .Sub("i ")
      .T(")");
  w.NextLine();
  // The steel term is printed in parentheses so that a negative value reads as an added term: M_c
  // = 120.0 and M_s = -15.3 print "120.0 + (-15.3)". The total shown is r.state.M_Rd itself and is
  // not summed here.
  BlockLine(w, L)
      .T("M ")
      .Sub("Rd ")
      .Val(state.M_c, " = %3.1lf")
      .Val(state.M_s, " + (%3.1lf)")
      .Val(r.state.M_Rd, " = %3.1lf kNm");
}

}  // namespace

void PrintLayeredSection(ReportWriter& w, const BendingResult& r) {
  const StrainState& state = r.state.strain;
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  BlockLine(w, L).T("Neutraaltelje kaugus survetud servast x ").Val(r.state.x, " = %3.3lf mm");
  w.NextLine();
  BlockLine(w, L)
      .T("Armatuuri kihid (surve +, tõmme −): d ")
      .Sub("i ")
      .T(" survetud servast, ")
      .Sym("e ")
      .Sub("i ")
      .T(", ")
      .Sym("s ")
      .Sub("i ")
      .T(" = E ")
      .Sub("s ")
      .T("×")
      .Sym("e ")
      .Sub("i ")
      .T(" ≤ f ")
      .Sub("yd");
  PrintLayerRows(w, r);
  w.NextLine();
  BlockLine(w, L).T("Betooni survejõud F ").Sub("c ").Val(state.F_c, " = %3.2lf kN");
  w.NextLine();
  BlockLine(w, L)
      .T("Jõudude tasakaal  F ")
      .Sub("c ")
      .T(" + ΣF ")
      .Sub("i ")
      .Val(state.N, " = %3.2lf kN = N ")
      .Sub("Ed");
  PrintLayeredMoment(w, r);
}

void PrintAxialForceRow(ReportWriter& w, const BendingResult& r) {
  // An N_Ed below zero is labelled tension; zero and above are labelled compression. This row ends
  // with its own NextLine instead of starting with one.
  BlockLine(w, w.leftMargin, kBold)
      .T("Normaaljõud N ")
      .Sub("Ed ")
      .Val(r.state.N_Ed, " = %3.1lf kN")
      .T(r.state.N_Ed < 0 ? " (tõmme)" : " (surve)");
  w.NextLine();
}

void PrintAxialChecks(ReportWriter& w, const BendingResult& r) {
  const CheckRecord& axial = r.axialForce;
  // The sign of N_Ed picks the capacity subscript: Rd,t for tension, Rd,c otherwise. The
  // comparison sign ≤ or > follows axial.passed, not the two printed numbers.
  const bool tension = r.state.N_Ed < 0;
  w.NextLine();
  BlockLine::CheckRow(w, w.leftMargin, axial.passed)
      .T("|N ")
      .Sub("Ed ")
      .Val(axial.E_d, "| = %3.1lf kN")
      .T(axial.passed ? " ≤ N " : " > N ")
      .Sub(tension ? "Rd,t " : "Rd,c ")
      .Val(axial.R_d, " = %3.1lf kN")
      .Verdict(axial.passed);
  // The least-moment row is printed only when r.leastMoment is set; otherwise the block ends with
  // the axial check.
  if (!r.leastMoment) return;
  const CheckRecord& least = r.minimumMoment;
  w.NextLine();
  BlockLine::CheckRow(w, w.leftMargin, least.passed)
      .T("M ")
      .Sub("Ed ")
      .Val(least.R_d, " = %3.1lf kNm")
      .T(least.passed ? " ≥ M " : " < M ")
      .Sub("Rd,min ")
      .Val(least.E_d, " = %3.1lf kNm")
      .Verdict(least.passed);
}
