// Replaying a recorded report onto a painter: the screen paints only what is
// exposed, a printed sheet shows one report page.
#pragma once

#include <QPainter>
#include <QRect>
#include <functional>

#include "report/DisplayList.h"

// Replays the operations of `list` that meet `area` (report units) onto the
// painter, whose transform already maps report units to the device.
// `overlay` is drawn last on the same canvas (the zoom rectangle).
void PaintReportArea(QPainter& painter, const DisplayList& list, const QRect& area,
                     const std::function<void(ReportCanvas&)>& overlay = {});

// One page of a recorded report for the clipboard: a picture of about
// 150 dpi on A4 paper and the page's text.
class QMimeData;
QMimeData* PageMimeData(const DisplayList& list, int page);
