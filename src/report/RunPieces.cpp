/*
 * Forwards a three-piece braced list to TextRun or ValueRun with the writer's canvas and text
 * height. The returned end x is stored in runX, so a following run can continue there.
 */
#include "report/RunPieces.h"

#include "report/ReportWriter.h"

void Text(ReportWriter& p, int x, int y, const Pieces& r, std::string_view weight) {
  p.runX = TextRun(p.Canvas(), x, y, p.textHeight, r[0].text, r[0].style, r[1].text, r[1].style,
                   r[2].text, r[2].style, weight);
}

void Value(ReportWriter& p, int x, int y, const Pieces& r, double value, const char* format,
           std::string_view weight) {
  p.runX = ValueRun(p.Canvas(), x, y, p.textHeight, r[0].text, r[0].style, r[1].text, r[1].style,
                    r[2].text, r[2].style, value, format, weight);
}
