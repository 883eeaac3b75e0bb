#include "ui/CZoomView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <limits>

CZoomView::CZoomView(QWidget* parent) : QAbstractScrollArea(parent) {
  // Every pixel is painted from the report, so nothing is erased first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  viewport()->setAutoFillBackground(false);
}

int CZoomView::RoundToInt(float f) {
  return f >= 0 ? static_cast<int>(f + 0.5f) : static_cast<int>(f - 0.5f);
}

void CZoomView::SetZoom(float f) {
  if (f <= m_minZoom)
    m_zoom = m_minZoom;
  else if (f >= m_maxZoom)
    m_zoom = m_maxZoom;
  else
    m_zoom = f;
}

double CZoomView::Scale() const { return RoundToInt(100 * m_zoom) / 100.0; }

void CZoomView::OnInitialUpdate() {
  m_docSize = DocumentSize();
  m_lineScroll = QSize(m_docSize.width() / 1500, m_docSize.height() / 1500);
  m_initialised = 1;
  // The range follows the zoom in force, so the whole report stays reachable.
  UpdateZoomedSizes();
}

void CZoomView::UpdateZoomedSizes() {
  m_zoomedSize =
      QSize(RoundToInt(m_docSize.width() * m_zoom), RoundToInt(m_docSize.height() * m_zoom));
  ApplyScrollRange(m_zoomedSize);
  viewport()->update();
}

void CZoomView::ApplyScrollRange(const QSize& size) {
  const QSize page = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, size.width() - page.width()));
  verticalScrollBar()->setRange(0, std::max(0, size.height() - page.height()));
  horizontalScrollBar()->setPageStep(page.width());
  verticalScrollBar()->setPageStep(page.height());
  // A step of 0 means the platform's default.
  horizontalScrollBar()->setSingleStep(m_lineScroll.width() > 0 ? m_lineScroll.width() : 20);
  verticalScrollBar()->setSingleStep(m_lineScroll.height() > 0 ? m_lineScroll.height() : 20);
}

QPoint CZoomView::ScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZoomView::ScrollTo(const QPoint& pixel) {
  horizontalScrollBar()->setValue(pixel.x());  // the scroll bars clamp to their range
  verticalScrollBar()->setValue(pixel.y());
}

QPoint CZoomView::GetViewCenter() const {
  const QSize client = viewport()->size();
  return ScrollPosition() + QPoint(client.width() / 2, client.height() / 2);
}

void CZoomView::ZoomCentered(float f) {
  const float old = m_zoom;
  const QPoint c = GetViewCenter();
  SetZoom(f);
  UpdateZoomedSizes();
  const QPoint centre(RoundToInt(c.x() / old * m_zoom), RoundToInt(c.y() / old * m_zoom));
  const QSize client = viewport()->size();
  ScrollTo(centre - QPoint(client.width() / 2, client.height() / 2));
  viewport()->update();
}

void CZoomView::ZoomToRect(const QRectF& r) {
  const QSizeF device = ReportToDevice(r.size());
  const QSize client = viewport()->size();
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  const float sx = device.width() != 0 ? float(client.width() / device.width()) : kInfinite;
  const float sy = device.height() != 0 ? float(client.height() / device.height()) : kInfinite;
  float ratio = sy > sx ? sx : sy;
  if (ratio > 500) ratio = 1;  // a click: keep the zoom, only recentre
  ratio *= m_zoom;
  const int left = int(r.left()), top = int(r.top());
  const QPoint centre(left + int(r.width()) / 2, top + int(r.height()) / 2);
  SetZoom(ratio);
  UpdateZoomedSizes();
  ScrollTo(QPoint(RoundToInt(centre.x() * m_zoom) - client.width() / 2,
                  RoundToInt(centre.y() * m_zoom) - client.height() / 2));
  viewport()->update();
}

QPointF CZoomView::DeviceToReport(const QPoint& pixel) const {
  const QPoint canvas = pixel + ScrollPosition();
  return {std::round(canvas.x() / Scale()), std::round(canvas.y() / Scale())};
}

QSizeF CZoomView::ReportToDevice(const QSizeF& size) const { return size * Scale(); }

void CZoomView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  // The report is paper: white whatever the application look.
  painter.fillRect(exposed, Qt::white);
  const QPoint scroll = ScrollPosition();
  painter.translate(-scroll);
  painter.scale(Scale(), Scale());
  // The exposed pixels in report units, grown by one unit on every side.
  const QRect area = painter.transform()
                         .inverted()
                         .mapRect(QRectF(exposed))
                         .toAlignedRect()
                         .adjusted(-1, -1, 1, 1);
  OnDraw(painter, area);
}

void CZoomView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (m_initialised == 1) ApplyScrollRange(m_zoomedSize);
}
