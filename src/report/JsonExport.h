// The machine-readable form of a project's report: its inputs, the working
// values by name, each printed block's results and verdicts, and every check.
#pragma once

#include <string>

#include "calc/Calculate.h"
#include "model/VelmorDoc.h"

// UTF-8 JSON. Non-finite numbers are written as null. Blocks appear in the
// order they print; a name a block shows more than once holds the list of its
// values in that order. `checks` and `passed` cover every check, printed or
// not. `pageCount` is the report's (ReportPageCount).
std::string ExportJson(const CVELMORDoc& doc, const Results& results, int pageCount);
