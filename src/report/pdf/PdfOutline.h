// The PDF report's outline: one entry for each report block that drew a
// text, titled with its heading and leading to the heading's line.
#pragma once

#include <vector>

#include "report/DisplayList.h"
#include "report/pdf/PdfPaper.h"
#include "report/pdf/PdfSyntax.h"

namespace pdf {

// Writes the outline's objects; returns the outline's object number, 0 when
// no block drew a text. `pageObjects` are the page objects in page order.
int WriteOutline(File& file, const DisplayList& list, const std::vector<int>& pageObjects,
                 const Paper& paper);

}  // namespace pdf
