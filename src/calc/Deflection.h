// Deflection of the simply supported beam.
#pragma once

class ReportPass;

void PrintDeflectionBlock(ReportPass& pass);
