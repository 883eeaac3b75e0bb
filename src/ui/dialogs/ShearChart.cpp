/*
 * Paints the shear chart: on each paint it asks the source, if one is set, for a fresh diagram,
 * keeps it for Drawn, and plots it on a white ground.
 */
#include "ui/dialogs/ShearChart.h"

#include <QPainter>

#include "render/QtReportCanvas.h"
#include "report/ShearPlot.h"

ShearChart::ShearChart(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Qt::white);
  setPalette(ground);
}

void ShearChart::paintEvent(QPaintEvent* /*event*/) {
  if (m_source) m_drawn = m_source();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  {
    QtReportCanvas canvas(painter);
    DrawShearPlot(canvas, 0, width(), 0, height(), m_drawn.x, m_drawn.v, nullptr);
  }
  drawFrame(&painter);
}
