// Required flexural reinforcement: the balanced-section design worked
// backwards from M_Ed, compared with the chosen bars.
#pragma once

#include "calc/CalcWorkspace.h"

class ReportPass;

enum class RequiredSteelCase {
  Rectangular,  // no flange: a rectangle of width b_rect
  Flange,       // T-section whose flange carries M_Ed: a rectangle of width b_f
  Web,          // T-section with the neutral axis in the web
};

// Picks the case and fills the required-reinforcement values of `ws`.
RequiredSteelCase ComputeRequiredSteel(CalcWorkspace& ws);

void PrintRequiredSteelBlock(ReportPass& pass);
