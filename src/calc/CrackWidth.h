// Crack width of the tension face under the quasi-permanent moment.
#pragma once

#include "calc/CalcWorkspace.h"

class ReportPass;

// Working-value stage, every pass: the cracked-section values, then the
// crack pre-values once A_c and rho are known.
void ComputeCrackedSection(CalcWorkspace& ws);
void ComputeCrackPreValues(CalcWorkspace& ws);
void PrintCrackBlock(ReportPass& pass);
