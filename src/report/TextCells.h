// How each text of a recorded report is to be put on paper. A text's cell is
// opaque in the background colour, which matters only where it covers
// something; on blank paper the cell can be left out and the page looks the
// same, while a PDF or SVG page stays lean.
#pragma once

#include <vector>

#include "report/DisplayList.h"

enum class CellPaint : unsigned char {
  Opaque,   // the cell covers something drawn before it, or is not paper white
  OnBlank,  // nothing drawn before meets the cell, which is paper white
  Hidden,   // a later text at the same place covers the whole cell
};

// One entry for each TextOut of the list, in drawing order.
std::vector<CellPaint> PlanTextCells(const DisplayList& list);
