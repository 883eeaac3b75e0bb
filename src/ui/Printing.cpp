#include "ui/Printing.h"

#include <QPainter>
#include <QPrinter>

#include "ui/ReportPainting.h"

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

void PrintReport(QPrinter& printer, const DisplayList& list) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRectF sheet(QPointF(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
  for (int page = 0; page < list.pageCount; ++page) {
    if (page > 0) printer.newPage();
    PaintPrintedPage(painter, list, page, sheet);
  }
  painter.end();
}
