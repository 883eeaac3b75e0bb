// The plain-text form of a report, for tests, diffs and scripts: UTF-8, page
// by page, each page followed by a line holding only a form feed; one output
// line per report line, its texts in x order, joined directly where one starts
// exactly where the previous ended and by a tab otherwise.
#pragma once

#include <string>

#include "report/DisplayList.h"

std::string ExportText(const DisplayList& list);
