// Calculate, then print: every calculation unit of the report, run in the
// report's order whatever the project prints, into one value that the
// report, its summary, the JSON export, `--check` and the status bar read.
#pragma once

#include <vector>

#include "calc/Bending.h"
#include "calc/CalcWorkspace.h"
#include "calc/CheckRecord.h"
#include "calc/CrackWidth.h"
#include "calc/Deflection.h"
#include "calc/RequiredSteel.h"
#include "calc/ShearConcrete.h"
#include "calc/Stirrups.h"
#include "model/VelmorDoc.h"

struct Results {
  CalcWorkspace ws;  // the working values every unit reads
  BendingResult bending;
  CrackBlockValues cracks;
  ShearConcreteResult shear;
  DeflectionValues deflection;
  StirrupDesign stirrups;  // no regions when the beam has no stirrups
  RequiredSteelResult required;
  // Every check of every unit, in the order the report prints them; each
  // record's `block` names the report block that prints it.
  std::vector<CheckRecord> checks;
};

// The working-value stage alone: inputs, section, steel and the bending
// set-up's decision on the compression bars, and the crack pre-values.
CalcWorkspace FillWorkingValues(const CVELMORDoc& doc);

Results Calculate(const CVELMORDoc& doc);
