// Bending resistance of the section by the rectangular stress block.
#pragma once

#include "calc/CalcWorkspace.h"

class ReportPass;

// The plastic bending set-up of every pass; may set A_s2 to 0.
void ComputeBendingSetup(CalcWorkspace& ws);
void PrintBendingBlock(ReportPass& pass);
