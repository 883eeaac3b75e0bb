// The input data blocks: "BETOON" (with the bottom flange, when the section
// has one) and "ARMATUUR" with the two layer tables.
#pragma once

#include "calc/BarFit.h"
#include "calc/CalcWorkspace.h"
#include "report/PageSize.h"

class ReportWriter;

void PrintConcreteBlock(ReportWriter& w, const CalcWorkspace& ws);
// With a row for each clear distance of the bars that is too small.
void PrintSteelBlock(ReportWriter& w, const CalcWorkspace& ws, const BarFit& fit);

// The depths and areas of the steel and the neutral axis without compression
// steel, which the steel block and the bending block both restate.
struct DepthsAndAreas {
  double d = 0, d2 = 0, A_s = 0, x_0 = 0;
  double A_s2 = 0;           // as the bending set-up leaves it
  bool barsLeftOut = false;  // compression bars that the set-up does not count
};
// Ends on the compression-area line, without advancing past it.
void PrintDepthsAndAreas(ReportWriter& pass, const DepthsAndAreas& rows);

// The two layer tables: the height from the top of their titles' line to
// the lower rule of their longer table, and whether they fit on the page
// when the titles' line is at `titlePageLineY`. The tables end inside the
// page frame, whose foot lies this far below the body's top.
constexpr int kPageFrameFoot = kReportFrameBottom - kReportBodyTop;
int LayerTablesHeight(int rows, int lineStep);
bool LayerTablesFit(int titlePageLineY, int rows, int lineStep);
