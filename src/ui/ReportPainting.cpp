#include "ui/ReportPainting.h"

#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <utility>

#include "render/PagePainter.h"
#include "render/QtReportCanvas.h"
#include "report/TextExport.h"

namespace {

// Forwards the drawing operations whose paint meets the area, each after the
// state operations that came before it: the state is handed to the canvas
// only when something is drawn, so an area that meets a few operations of a
// long report costs little more than a walk through the list.
struct ClippedPlayer {
  ClippedPlayer(ReportCanvas& canvas, const QRect& paintedArea) : dc(canvas), area(paintedArea) {}

  ReportCanvas& dc;
  QRect area;
  QPoint position;
  const Font* font = &kDefaultFont;
  // The state set since the canvas last drew; null where nothing changed.
  const Pen* pen = nullptr;
  const Brush* brush = nullptr;
  const Font* pendingFont = nullptr;
  const Color* text = nullptr;
  const Color* ground = nullptr;

  static inline const Font kDefaultFont{};

  bool Meets(const DrawOp& operation) const {
    return PaintedBounds(operation, position, *font).intersects(area);
  }
  void Flush() {
    if (pen) dc.SelectPen(*std::exchange(pen, nullptr));
    if (brush) dc.SelectBrush(*std::exchange(brush, nullptr));
    if (pendingFont) dc.SelectFont(*std::exchange(pendingFont, nullptr));
    if (text) dc.SetTextColor(*std::exchange(text, nullptr));
    if (ground) dc.SetBkColor(*std::exchange(ground, nullptr));
  }
  void operator()(const op::SelectPen& o) { pen = &o.pen; }
  void operator()(const op::SelectBrush& o) { brush = &o.brush; }
  void operator()(const op::SelectFont& o) { font = pendingFont = &o.font; }
  void operator()(const op::SetTextColor& o) { text = &o.color; }
  void operator()(const op::SetBkColor& o) { ground = &o.color; }
  void operator()(const op::MoveTo& o) { position = {o.x, o.y}; }
  void operator()(const op::LineTo& o) {
    if (Meets(o)) {
      Flush();
      dc.MoveTo(position.x(), position.y());
      dc.LineTo(o.x, o.y);
    }
    position = {o.x, o.y};
  }
  void operator()(const op::Rectangle& o) {
    if (!Meets(o)) return;
    Flush();
    dc.Rectangle(o.left, o.top, o.right, o.bottom);
  }
  void operator()(const op::Ellipse& o) {
    if (!Meets(o)) return;
    Flush();
    dc.Ellipse(o.left, o.top, o.right, o.bottom);
  }
  void operator()(const op::TextOut& o) {
    if (!Meets(o)) return;
    Flush();
    dc.BeginLine(o.lineY);
    dc.TextOut(o.x, o.y, o.text);
    dc.EndLine();
  }
};

// The rectangle through two corners given in any order, grown by the room a
// pen or a glyph may take beyond its geometry.
QRect Reach(int left, int top, int right, int bottom) {
  return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
               QPoint(std::max(left, right), std::max(top, bottom)))
      .adjusted(-2, -2, 2, 2);
}

}  // namespace

QRect PaintedBounds(const DrawOp& operation, QPoint position, const Font& font) {
  if (const auto* o = std::get_if<op::LineTo>(&operation))
    return Reach(position.x(), position.y(), o->x, o->y);
  if (const auto* o = std::get_if<op::Rectangle>(&operation))
    return Reach(o->left, o->top, o->right, o->bottom);
  if (const auto* o = std::get_if<op::Ellipse>(&operation))
    return Reach(o->left, o->top, o->right, o->bottom);
  if (const auto* o = std::get_if<op::TextOut>(&operation)) {
    // Rotated text runs away from its cell: it may paint anywhere.
    if (font.escapement != 0) return kAnywhere;
    return Reach(o->x, o->y, o->x + o->width, o->y + std::max(o->height, font.height));
  }
  return {};
}

QRect ReportAreaUnder(const QRectF& pixels, double scale) {
  return QRectF(pixels.topLeft() / scale, pixels.size() / scale)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

void PaintReportArea(QPainter& painter, const DisplayList& list, const QRect& area,
                     const std::function<void(ReportCanvas&)>& overlay) {
  painter.save();
  painter.setClipRect(area.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
  {
    QtReportCanvas canvas(painter, SharedQtFonts());
    ClippedPlayer player{canvas, area};
    for (const DrawOp& operation : list.ops) std::visit(player, operation);
    player.Flush();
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
