/*
 * Traces the M–N interaction curve by sampling the strain-compatibility parameter t on the sagging
 * section and, when top bars exist, on the mirrored one, whose moments are negated. The sorted t
 * values put pure tension first and the squash load last, and the tension and compression
 * capacities are read from those two ends.
 */
#include "calc/InteractionDiagram.h"

#include <algorithm>
#include <optional>

#include "calc/BendingSection.h"
#include "calc/StrainCompatibility.h"

namespace {

constexpr int kSteps = 64;

// The side's states in the order of t, with those at N = 0 and N_Ed among
// them; M turned to the sagging sign.
std::vector<InteractionPoint> Side(const BendingSection& s, const SectionMaterials& m, double N_Ed,
                                   double sign) {
  std::vector<double> ts;
  for (int k = 0; k <= kSteps; ++k) ts.push_back(static_cast<double>(k) / kSteps);
  // The exact parameters for N = 0 and N_Ed are added so the curve passes through those states; a
  // force the solver finds no parameter for adds nothing.
  for (double N : {0.0, N_Ed})
    if (const std::optional<double> t = ParameterForAxialForce(s, m, N)) ts.push_back(*t);
  std::sort(ts.begin(), ts.end());
  ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
  std::vector<InteractionPoint> points;
  for (double t : ts) {
    const StrainState state = StateAt(s, m, t);
    points.push_back({sign * state.M, state.N});
  }
  return points;
}

double MomentAtZeroAxialForce(const BendingSection& s, const SectionMaterials& m) {
  const std::optional<StrainState> state = SolveForAxialForce(s, m, 0);
  return state ? state->M : 0;
}

}  // namespace

InteractionDiagram ComputeInteractionDiagram(const CalcWorkspace& ws) {
  InteractionDiagram diagram;
  const SectionMaterials m = MaterialsOf(ws);
  const BendingSection sagging = SaggingSection(ws);
  diagram.sagging = Side(sagging, m, ws.N_cp, 1);
  diagram.N_Rd_t = diagram.sagging.front().N;
  diagram.N_Rd_c = diagram.sagging.back().N;
  diagram.M_Rd_sagging = MomentAtZeroAxialForce(sagging, m);
  if (ws.A_s2_bars > 0) {
    const BendingSection hogging = MirroredSection(ws);
    diagram.hogging = Side(hogging, m, ws.N_cp, -1);
    // Reversed so that the hogging side runs from uniform compression back to pure tension,
    // continuing on from the end of the sagging side.
    std::reverse(diagram.hogging.begin(), diagram.hogging.end());
    diagram.M_Rd_hogging = -MomentAtZeroAxialForce(hogging, m);
  }
  diagram.design = {ws.M_Ed, ws.N_cp};
  return diagram;
}
