// The two primitives that write every report line: up to three styled pieces
// (text, subscript, Greek, superscript), and for ValueRun a formatted number.
// Both return the x just after what they drew.
#pragma once

#include <string_view>

#include "report/ReportCanvas.h"

// Style codes of a piece.
enum PieceStyle : int {
  kText = 1,          // Times New Roman, full height (also any unknown code)
  kSubscript = 2,     // 0.7 h, drawn 0.4 h lower
  kGreek = 3,         // Symbol, h + 4, drawn 0.3 h higher
  kGreekText = 31,    // Symbol, h; ValueRun draws it 0.1 h higher
  kSuperscript = 4,   // 0.7 h, drawn 5 units higher
};

// `height` is the caller's text height; the runs always lay out with h = 19.
// `weightName` is "normal" or "bold". Pieces are UTF-8; Greek pieces hold
// their Latin keys.
int TextRun(ReportCanvas& dc, int x, int y, int height, std::string_view piece1, int style1,
            std::string_view piece2, int style2, std::string_view piece3, int style3,
            std::string_view weightName);

int ValueRun(ReportCanvas& dc, int x, int y, int height, std::string_view piece1, int style1,
             std::string_view piece2, int style2, std::string_view piece3, int style3,
             double value, const char* format, std::string_view weightName);
