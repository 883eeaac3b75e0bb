// The report block "TALA LÄBIPAINDE ARVUTUS": prints the values of
// ComputeDeflection with their formulas, and the span/250 verdict.
#pragma once

#include "calc/Deflection.h"

class ReportWriter;

void PrintDeflectionBlock(ReportWriter& w, const DeflectionValues& v, const CalcWorkspace& ws);
