// "KONTROLLIDE KOKKUVÕTE": every check of the project, one ruled row each in
// report order, whether its block is printed or not, and the governing check.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "calc/CheckRecord.h"

class ReportWriter;

// `printed` tells whether a block (its key) is printed in this report; the
// rows of the others say so after their name.
void PrintSummaryBlock(ReportWriter& w, const std::vector<CheckRecord>& checks,
                       const std::function<bool(std::string_view)>& printed);
