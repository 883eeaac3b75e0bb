// The input data blocks: "BETOON" and "ARMATUUR" with the two layer tables.
#pragma once

class ReportPass;

void PrintConcreteBlock(ReportPass& pass);
void PrintSteelBlock(ReportPass& pass);

// The depths and areas of the steel and the neutral axis without compression
// steel, which the steel block and the bending block both restate; ends on
// the compression-area line, without advancing past it.
void PrintDepthsAndAreas(ReportPass& pass);
