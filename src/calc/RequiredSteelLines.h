// Runs and line families shared by the cases of the required-reinforcement
// block. Every run is drawn at runX on the current line and leaves runX after
// itself; Down() starts a line at the left margin.
#pragma once

#include <array>
#include <string_view>

#include "calc/CalcWorkspace.h"
#include "report/RunPieces.h"

class ReportPass;

namespace required {

// `lines` ordinary line advances, then runX back at the left margin.
void Down(ReportPass& p, int lines);
// A run at runX on the current line.
void Text(ReportPass& p, const Pieces& pieces, std::string_view weight = kNormal);
void Value(ReportPass& p, const Pieces& pieces, double value, const char* format,
           std::string_view weight = kNormal);

// Compression bars at d2 reach the yield strain before the concrete fails.
bool CompressionSteelYields(const CalcWorkspace& ws);
// (α_cc/γ_c)·0.8·ξ_bal·(1 − 0.4·ξ_bal)
double BalancedCoefficient(const CalcWorkspace& ws);
// (1 − f_yd/(E_s·ε_cu))·ξ_bal
double YieldLimitRatio(const CalcWorkspace& ws);
// Stress of compression bars that do not yield, at the balanced neutral axis
// ξ_bal·d cut to whole millimetres.
double BalancedCompressionStress(const CalcWorkspace& ws);

// ↓2 the case title (bold), ↓2 "EELDUSED:", then the header lines H3 to H9.
void PrintCaseHeader(ReportPass& p, std::string_view title);
void PrintYieldLimit(ReportPass& p);               // C1
void PrintYieldTest(ReportPass& p, bool yields);   // C2 or C2n
void PrintCompressionAreaTitle(ReportPass& p);     // C3
void PrintYieldingCompressionArea(ReportPass& p);  // C4
void PrintCompressionStress(ReportPass& p);        // C5
void PrintElasticCompressionArea(ReportPass& p);   // C6
void PrintTensionAreaTitle(ReportPass& p);         // A0
// V2 (compression) or V1 (tension): chosen area against required area, bold,
// the whole line red when it fails. Call it right after the line's advance.
void PrintAreaVerdict(ReportPass& p, bool compression, std::string_view passWeight = kBold);

}  // namespace required
