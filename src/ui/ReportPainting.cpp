#include "ui/ReportPainting.h"

#include <QImage>
#include <QMimeData>
#include <algorithm>

#include "render/PagePainter.h"
#include "render/QtReportCanvas.h"
#include "report/TextExport.h"

namespace {

// Forwards state operations always and drawing operations only when their
// bounds meet the area. A skipped LineTo still moves the pen position.
struct ClippedPlayer {
  ReportCanvas& dc;
  QRect area;
  QPoint position;
  Font font;

  bool Meets(int left, int top, int right, int bottom) const {
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right), std::max(top, bottom)))
        .adjusted(-2, -2, 2, 2)
        .intersects(area);
  }
  void operator()(const op::SelectPen& o) { dc.SelectPen(o.pen); }
  void operator()(const op::SelectBrush& o) { dc.SelectBrush(o.brush); }
  void operator()(const op::SelectFont& o) {
    font = o.font;
    dc.SelectFont(o.font);
  }
  void operator()(const op::SetTextColor& o) { dc.SetTextColor(o.color); }
  void operator()(const op::SetBkColor& o) { dc.SetBkColor(o.color); }
  void operator()(const op::MoveTo& o) {
    position = {o.x, o.y};
    dc.MoveTo(o.x, o.y);
  }
  void operator()(const op::LineTo& o) {
    if (Meets(position.x(), position.y(), o.x, o.y))
      dc.LineTo(o.x, o.y);
    else
      dc.MoveTo(o.x, o.y);
    position = {o.x, o.y};
  }
  void operator()(const op::Rectangle& o) {
    if (Meets(o.left, o.top, o.right, o.bottom)) dc.Rectangle(o.left, o.top, o.right, o.bottom);
  }
  void operator()(const op::Ellipse& o) {
    if (Meets(o.left, o.top, o.right, o.bottom)) dc.Ellipse(o.left, o.top, o.right, o.bottom);
  }
  void operator()(const op::TextOut& o) {
    // Rotated text runs away from its cell; draw it whatever the area.
    const bool meets = font.escapement != 0 ||
                       Meets(o.x, o.y, o.x + o.width, o.y + std::max(o.height, font.height));
    if (!meets) return;
    dc.BeginLine(o.lineY);
    dc.TextOut(o.x, o.y, o.text);
    dc.EndLine();
  }
};

}  // namespace

void PaintReportArea(QPainter& painter, const DisplayList& list, const QRect& area,
                     const std::function<void(ReportCanvas&)>& overlay) {
  painter.save();
  painter.setClipRect(area.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
  {
    QtReportCanvas canvas(painter, SharedQtFonts());
    ClippedPlayer player{canvas, area, {}, {}};
    for (const DrawOp& operation : list.ops) std::visit(player, operation);
    if (overlay) overlay(canvas);
  }
  painter.restore();
}

QMimeData* PageMimeData(const DisplayList& list, int page) {
  constexpr int kImageWidth = 1240;  // A4 at 150 dpi
  const double scale = double(kImageWidth) / kReportPageWidth;
  QImage image(kImageWidth, int(kReportPageHeight * scale + 0.5), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintReportPage(painter, list, PlanTextCells(list), page, QRectF(image.rect()));
  }
  // The text export ends every page with a line holding only a form feed.
  const QStringList pages = QString::fromStdString(ExportText(list)).split(QStringLiteral("\f\n"));
  auto* mime = new QMimeData;
  mime->setImageData(image);
  mime->setText(pages.value(page));
  return mime;
}
