/*
 * Keeps the page cursor. NextLine moves down the body and, when a line would overrun the body's
 * bottom, opens the next page by drawing its frame, footer, letterhead and lower separator.
 * Returned positions are absolute report y, with pages stacked kReportPageHeight apart.
 * StartFirstPage must run before the first NextLine, since only it draws page 0 and the separator
 * above it.
 */
#include "report/ReportWriter.h"

#include <utility>

#include "report/PageSize.h"

namespace {

constexpr Color kSeparatorGrey{210, 210, 210};

}  // namespace

ReportWriter::ReportWriter(ReportCanvas& canvas, PageFurniture furniture)
    : canvas_(canvas), furniture_(std::move(furniture)) {}

void ReportWriter::StartFirstPage() {
  canvas_.SelectPen(Pen{});
  canvas_.SetTextColor(kBlack);
  canvas_.SetBkColor(kWhite);
  DrawPageFrame(0);
  DrawPageFooter(0);
  DrawLetterhead(0);
  DrawSeparator(1);
  DrawSeparator(kReportPageHeight + 1);
}

int ReportWriter::NextLine(int step, int need) {
  pageLineY += step;
  if (pageLineY + need > kReportBodyBottom) {
    ++pageIndex;
    // The line moved to the new page sits one step below its body top, and pageIndex and pageCount
    // rise together.
    pageLineY = step;
    ++pageCount;
    const int page = pageCount - 1;
    canvas_.SelectPen(Pen{});
    canvas_.SetTextColor(kBlack);
    DrawPageFrame(page);
    DrawPageFooter(page);
    DrawLetterhead(page);
    DrawSeparator((page + 1) * kReportPageHeight + 1);
  }
  // With pageIndex 2 and pageLineY 23, the result is 23 + 2 * kReportPageHeight + kReportBodyTop.
  return pageLineY + pageIndex * kReportPageHeight + kReportBodyTop;
}

int ReportWriter::NextLine() {
  lineY = NextLine(lineStep, lineStep);
  return lineY;
}

void ReportWriter::DrawPageFrame(int page) {
  const int top = page * kReportPageHeight;
  canvas_.SelectPen(Pen{});
  const Brush previous = canvas_.SelectBrush(Brush{false, kWhite});
  canvas_.Rectangle(kReportFrameLeft, top + kReportFrameTop, kReportFrameRight,
                    top + kReportFrameBottom);
  // Restores the caller's brush, so the frame's white fill does not leak into later shapes.
  canvas_.SelectBrush(previous);
}

void ReportWriter::DrawSeparator(int y) {
  // Paper output turns the separators off through the furniture.
  if (!furniture_.pageSeparators) return;
  canvas_.SelectPen(Pen{PenStyle::Dash, 0, kSeparatorGrey});
  canvas_.MoveTo(0, y);
  canvas_.LineTo(kReportPageWidth, y);
  canvas_.SelectPen(Pen{});
}
