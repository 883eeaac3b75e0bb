// Runs and line families shared by the cases of the required-reinforcement
// block. Every run is drawn at runX on the current line and leaves runX after
// itself; Down() starts a line at the left margin.
#pragma once

#include <string>
#include <string_view>

#include "calc/RequiredSteel.h"
#include "report/BlockLine.h"

class ReportWriter;

namespace required {

// `lines` ordinary line advances, then runX back at the left margin.
void Down(ReportWriter& p, int lines);

// A factor of the stress block as the formulas write their constants, with a
// decimal comma: "0,8", "0,4", "0,0035" up to C50/60, the numbers used above.
std::string FormulaConstant(double value);
// "η×" as such a number where the block's stress is η·f_cd below f_cd (above
// C50/60); empty up to C50/60, whose formulas show no η.
std::string EtaTimes(const RequiredSteelResult& r);

// ↓2 the case title (bold), ↓2 "EELDUSED:", then the header lines H3 to H9.
void PrintCaseHeader(ReportWriter& p, const RequiredSteelResult& r, std::string_view title);
void PrintYieldLimit(ReportWriter& p, const RequiredSteelResult& r);               // C1
void PrintYieldTest(ReportWriter& p, const RequiredSteelResult& r);                // C2 or C2n
void PrintCompressionAreaTitle(ReportWriter& p);                                   // C3
void PrintYieldingCompressionArea(ReportWriter& p, const RequiredSteelResult& r);  // C4
void PrintCompressionStress(ReportWriter& p, const RequiredSteelResult& r);        // C5
void PrintElasticCompressionArea(ReportWriter& p, const RequiredSteelResult& r);   // C6
void PrintTensionAreaTitle(ReportWriter& p);                                       // A0
// V2 (compression) or V1 (tension): chosen area against required area, bold,
// the whole line red when it fails. Call it right after the line's advance.
void PrintAreaVerdict(ReportWriter& p, const CheckRecord& check, bool compression,
                      std::string_view passWeight = kBold);

// The lines of the web case.
void PrintWebCase(ReportWriter& p, const RequiredSteelResult& r);

}  // namespace required
