// The web case of the required reinforcement: a T-section whose neutral axis
// lies below the flange, the compression zone being the web and the flange
// overhangs.
#pragma once

#include "calc/CalcWorkspace.h"

class ReportPass;

// Needs s_bal set; fills K_bal, d_piir, M_bal, A_s2_req, A_s_req, sigma_sc.
void ComputeWebCase(CalcWorkspace& ws);
void PrintWebCase(ReportPass& p);
