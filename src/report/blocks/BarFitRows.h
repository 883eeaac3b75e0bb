// The rows of the steel block on the bars' clear distances (8.2(2)), printed
// only for a layer whose bars do not keep them.
#pragma once

#include "calc/BarFit.h"

class ReportWriter;

// After the depths and areas: one red row per failing distance, and a note
// on the aggregate size the program does not know.
void PrintBarFitRows(ReportWriter& w, const BarFit& fit);
