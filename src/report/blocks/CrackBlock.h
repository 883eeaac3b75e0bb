// The crack block "PAINDEELEMENDI PRAGUDE ARVUTUS": prints the crack-width
// values and their three checks from the block's results.
#pragma once

#include "calc/CrackWidth.h"

class ReportWriter;

void PrintCrackBlock(ReportWriter& w, const CrackBlockValues& v, const CalcWorkspace& ws);
