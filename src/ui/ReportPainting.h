// Replaying a recorded report onto a painter: the screen paints only what is
// exposed, a printed sheet shows one report page.
#pragma once

#include <QPainter>
#include <QRect>
#include <functional>

#include "report/DisplayList.h"

// Where a drawing operation may paint, in report units: its geometry grown
// by what a pen or a glyph takes beyond it; kAnywhere for rotated text, an
// empty rectangle for an operation that only changes the drawing state.
// `position` is the pen's position before the operation, `font` the font in
// force.
inline constexpr QRect kAnywhere(QPoint(-(1 << 29), -(1 << 29)), QPoint(1 << 29, 1 << 29));
QRect PaintedBounds(const DrawOp& operation, QPoint position, const Font& font);

// The report units under canvas pixels at `scale` pixels per unit, rounded
// outwards and grown by one unit on every side: the area to replay for them.
QRect ReportAreaUnder(const QRectF& pixels, double scale);

// Replays the operations of `list` that meet `area` (report units) onto the
// painter, whose transform already maps report units to the device.
// `overlay` is drawn last on the same canvas (the zoom rectangle).
void PaintReportArea(QPainter& painter, const DisplayList& list, const QRect& area,
                     const std::function<void(ReportCanvas&)>& overlay = {});

// One page of a recorded report for the clipboard: a picture of about
// 150 dpi on A4 paper and the page's text.
class QMimeData;
QMimeData* PageMimeData(const DisplayList& list, int page);
