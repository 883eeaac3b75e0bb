#include "report/ReportWriter.h"

#include <utility>

namespace {

constexpr int kBodyBottom = 925;  // lowest pageLineY + need that fits a page
constexpr int kBodyTop = 150;     // body lines are measured from here
constexpr Color kSeparatorGrey{210, 210, 210};

}  // namespace

ReportWriter::ReportWriter(ReportCanvas& canvas, PageFurniture furniture)
    : canvas_(canvas), furniture_(std::move(furniture)) {}

void ReportWriter::StartFirstPage() {
  canvas_.SelectPen(Pen{});
  canvas_.SetTextColor(kBlack);
  canvas_.SetBkColor(kWhite);
  DrawPageFrame(0);
  DrawPageFooter(0, pageHeight);
  DrawLetterhead(0, pageHeight);
  DrawSeparator(1);
  DrawSeparator(pageHeight + 1);
}

int ReportWriter::NextLine(int step, int need) {
  pageLineY += step;
  if (pageLineY + need > kBodyBottom) {
    ++pageIndex;
    pageLineY = step;
    ++pageCount;
    const int page = pageCount - 1;
    canvas_.SelectPen(Pen{});
    canvas_.SetTextColor(kBlack);
    DrawPageFrame(page);
    DrawPageFooter(page, pageHeight);
    DrawLetterhead(page, pageHeight);
    DrawSeparator((page + 1) * pageHeight + 1);
  }
  return pageLineY + pageIndex * pageHeight + kBodyTop;
}

int ReportWriter::NextLine() {
  lineY = NextLine(lineStep, lineStep);
  return lineY;
}

void ReportWriter::DrawPageFrame(int page) {
  const int top = page * pageHeight;
  canvas_.SelectPen(Pen{});
  const Brush previous = canvas_.SelectBrush(Brush{false, kWhite});
  canvas_.Rectangle(frameLeft, top + 120, 850, top + 1100);
  canvas_.SelectBrush(previous);
}

void ReportWriter::DrawSeparator(int y) {
  if (!furniture_.pageSeparators) return;
  canvas_.SelectPen(Pen{PenStyle::Dash, 0, kSeparatorGrey});
  canvas_.MoveTo(0, y);
  canvas_.LineTo(900, y);
  canvas_.SelectPen(Pen{});
}
