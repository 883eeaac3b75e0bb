// The verdict rows of the crack block: the steel stress under the
// characteristic moment, the crack width and the minimum crack steel.
#pragma once

#include "calc/CrackWidth.h"

class ReportWriter;

// The moment σ_s is checked under, in words when M_Ek is not given, and
// σ_s ≤ 0,8×f_yk.
void PrintStressCheck(ReportWriter& w, const CrackBlockValues& v);

// w_k ≤ w_max.
void PrintWidthVerdict(ReportWriter& w, const CheckRecord& check);

// A_s,min of (7.1) with its numbers and A_s,min ≤ A_s.
void PrintMinimumSteel(ReportWriter& w, const MinimumCrackSteel& m);
