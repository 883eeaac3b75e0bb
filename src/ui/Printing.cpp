/*
 * Keeps the shared printer and the replaceable print clock as function-local statics, records the
 * report as it is printed, and plays a display list page by page onto any paged device.
 */
#include "ui/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "render/PagePainter.h"
#include "render/RecordReport.h"

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

std::function<std::time_t()>& PrintClock() {
  static std::function<std::time_t()> clock = [] { return std::time(nullptr); };
  return clock;
}

DisplayList RecordPrintedReport(const CVELMORDoc& doc) {
  ReportSettings settings;
  ReadReportSettings(settings, nullptr);  // the letterhead's lines
  // The clock is read on each call, so every printout carries the time of its own pass.
  settings.footerTime = PrintClock()();
  settings.footerTimeUtc = false;
  settings.pageSeparators = false;
  return RecordReport(doc, settings).list;
}

void PrintReport(QPagedPaintDevice& device, const DisplayList& list) {
  QPainter painter;
  // When the device cannot be painted on, nothing is printed and no error is reported.
  if (!painter.begin(&device)) return;
  const QRectF sheet(QPointF(0, 0),
                     device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  // Pages are counted from 0 here, while the dialog counts from 1. A range of 2–3 on a 5-page list
  // gives pages 1 to 2. An empty list gives last = -1, so no page is drawn.
  int first = 0, last = list.pageCount - 1;
  if (auto* printer = dynamic_cast<QPrinter*>(&device);
      printer && printer->printRange() == QPrinter::PageRange) {
    first = std::max(first, printer->fromPage() - 1);
    last = std::min(last, printer->toPage() - 1);
  }
  // The text cells are planned once for the whole list, not once per page.
  const std::vector<CellPaint> cells = PlanTextCells(list);
  for (int page = first; page <= last; ++page) {
    if (page > first) device.newPage();
    PaintReportPage(painter, list, cells, page, sheet);
  }
  painter.end();
}
