// One report page as an SVG document, written from the display list by the
// program itself: texts as text in the Liberation faces at the widths the
// layout measured, lines, boxes and ellipses as shapes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/DisplayList.h"
#include "report/TextCells.h"
#include "report/fonts/LiberationFonts.h"

// Page `page` (from 0) of the list in the report's units, 900 × 1229, on
// white paper. `cells` says how each text is put on paper (PlanTextCells,
// once for all pages); `faces` gives the fonts' ascent and em.
std::string WriteSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                         std::string_view title, const LiberationFonts& faces);
