// The block "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS": prints the bending
// resistance and its verdict from the bending results.
#pragma once

#include "calc/Bending.h"

class ReportWriter;

void PrintBendingBlock(ReportWriter& w, const BendingResult& r);
