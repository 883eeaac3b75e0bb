#include "ui/Printing.h"

#include <QPainter>
#include <QPrinter>

#include "ui/ReportPainting.h"

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

void PrintReport(QPagedPaintDevice& device, const DisplayList& list) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  const QRectF sheet(QPointF(0, 0),
                     device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  for (int page = 0; page < list.pageCount; ++page) {
    if (page > 0) device.newPage();
    PaintPrintedPage(painter, list, page, sheet);
  }
  painter.end();
}
