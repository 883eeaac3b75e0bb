// Paints one page of a recorded report onto any QPainter. The desktop view,
// printing, print preview and every file export call this one function, so
// they all show the same page.
#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "render/QtReportCanvas.h"
#include "report/DisplayList.h"
#include "report/PageSize.h"
#include "report/TextCells.h"

// Maps report x 0..900 and y page·1229..(page+1)·1229 into `target`, keeping
// the aspect and centring the page (it fills the width when the target is
// taller than the page, as on A4 paper, or a narrow printable area), and
// draws the operations that meet that page, each text as `cells` (planned once
// for all the list's pages) says. Draws no background: the caller fills the
// target first. `fonts` draws the texts; a thread of its own passes its own cache.
void PaintReportPage(QPainter& painter, const DisplayList& list,
                     const std::vector<CellPaint>& cells, int page, const QRectF& target,
                     QtFonts& fonts = SharedQtFonts());
