// The report block "TALA LÄBIPAINDE ARVUTUS": prints the values of
// ComputeDeflection with their formulas, and the span/250 verdict.
#pragma once

class ReportPass;

void PrintDeflectionBlock(ReportPass& pass);
