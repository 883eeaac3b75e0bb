#include "calc/Calculate.h"

#include "calc/WorkingValues.h"

namespace {

void Add(std::vector<CheckRecord>& checks, const CheckRecord& check) { checks.push_back(check); }

// The checks of each unit, in the order its block prints their verdicts. A
// unit's new check goes into its result struct and into its list here.
// The clear distances of the bars are checked, and printed, only where they
// are too small: a project whose bars fit keeps its report as it was.
void AddBarFitChecks(std::vector<CheckRecord>& checks, const BarFit& fit) {
  for (const LayerFit& layer : fit.layers) {
    if (layer.across && !layer.acrossCheck.passed) Add(checks, layer.acrossCheck);
    if (layer.between && !layer.betweenCheck.passed) Add(checks, layer.betweenCheck);
  }
}

void AddBendingChecks(std::vector<CheckRecord>& checks, const BendingResult& r) {
  if (r.axial) Add(checks, r.axialForce);
  Add(checks, r.resistance);
  if (r.leastMoment) Add(checks, r.minimumMoment);
  Add(checks, r.minimum);
  Add(checks, r.maximum);
  if (r.compressionBars) Add(checks, r.maximumCompression);
}

void AddCrackChecks(std::vector<CheckRecord>& checks, const CrackBlockValues& v) {
  Add(checks, v.stressCheck);
  // The width is checked with the spacing rule that applies; with spacings
  // that are not numbers neither applies and there is no width to check.
  if (v.barsFarApart || v.barsClose) Add(checks, v.widthCheck);
  Add(checks, v.minimumSteel.check);
}

void AddDeflectionChecks(std::vector<CheckRecord>& checks, const DeflectionValues& v) {
  Add(checks, v.limit);
}

// The legs' spacing across the web, like the bars' clear distances, only
// where it is too wide.
void AddStirrupChecks(std::vector<CheckRecord>& checks, const StirrupDesign& design,
                      const LegSpacing& legs) {
  for (int i = 0; i < design.count; ++i) {
    const StirrupRegion& region = design.regions[i];
    Add(checks, region.crushing);
    if (region.noSpacing) Add(checks, region.spacing);
    Add(checks, region.stirrups);
  }
  if (design.count > 0 && !legs.check.passed) Add(checks, legs.check);
}

void AddRequiredSteelChecks(std::vector<CheckRecord>& checks, const RequiredSteelResult& r) {
  // Without compression steel needed, its area is neither worked out nor checked.
  if (r.compressionNeeded) Add(checks, r.compression);
  Add(checks, r.tension);
}

}  // namespace

CalcWorkspace FillWorkingValues(const CVELMORDoc& doc) {
  CalcWorkspace ws;
  CopyInputs(doc, ws);
  DeriveSectionSteel(ws);
  // The bending set-up decides whether the compression bars count: bars that
  // would lie at or below its neutral axis are left out, and from here on
  // A_s2 is the area it counts, for the cracks, the deflection and the
  // required steel alike.
  TakeBendingSetup(ws, SolveBending(ws, SaggingSection(ws)));
  DeriveCrackValues(ws);
  return ws;
}

Results Calculate(const CVELMORDoc& doc) {
  Results r;
  r.ws = FillWorkingValues(doc);
  const CalcWorkspace& ws = r.ws;
  r.validity = CheckSectionValidity(ws);
  r.barFit = ComputeBarFit(ws);
  r.bending = ComputeBending(ws);
  if (ws.N_cp != 0 && r.validity.Possible()) r.interaction = ComputeInteractionDiagram(ws);
  r.cracks = ComputeCrackBlock(ws);
  r.shear = ComputeShearConcrete(ws);
  r.deflection = ComputeDeflection(ws);
  // A beam without stirrups has no regions to design.
  if (ws.n_legs != 0 && ws.phi_w != 0) {
    r.stirrups = ComputeStirrups(ws);
    r.legs = ComputeLegSpacing(ws);
  }
  r.required = ComputeRequiredSteel(ws);

  // In the report's order: steel, bending, cracks, deflection, stirrups,
  // required steel.
  AddBarFitChecks(r.checks, r.barFit);
  AddBendingChecks(r.checks, r.bending);
  AddCrackChecks(r.checks, r.cracks);
  AddDeflectionChecks(r.checks, r.deflection);
  AddStirrupChecks(r.checks, r.stirrups, r.legs);
  AddRequiredSteelChecks(r.checks, r.required);
  // A section that cannot exist resists nothing: whatever the numbers say,
  // every check fails and none has a utilisation.
  if (!r.validity.Possible())
    for (CheckRecord& check : r.checks) VoidCheck(check);
  return r;
}
