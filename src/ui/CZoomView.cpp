#include "ui/CZoomView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "ui/ReportPainting.h"

namespace {

// The zooms that Ctrl+wheel, Ctrl+plus/minus and the toolbar's end buttons
// step through.
constexpr float kZoomLadder[] = {0.2f,  0.25f, 0.33f, 0.4f, 0.5f, 0.6f,  0.67f,
                                 0.75f, 0.8f,  0.9f,  1.0f, 1.1f, 1.25f, 1.5f,
                                 1.75f, 2.0f,  2.5f,  3.0f, 3.5f, 4.0f,  5.0f};
// A step goes at least this far, so a zoom set by a rectangle between two
// rungs does not give a step of almost nothing.
constexpr float kLeastStep = 1.04f;
// The lines the arrow keys and the wheel scroll by are report lines.
constexpr int kReportLine = 23;
// Room left around a page that fits the window.
constexpr int kFitMargin = 8;
constexpr int kWheelNotch = 120;

}  // namespace

CZoomView::CZoomView(QWidget* parent) : QAbstractScrollArea(parent) {
  // Every pixel is painted from the report, so nothing is erased first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  viewport()->setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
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
  m_initialised = 1;
  // The range follows the zoom in force, so the whole report stays reachable.
  UpdateZoomedSizes();
}

void CZoomView::UpdateZoomedSizes() {
  // At the scale the canvas is drawn with, so the range ends where it does.
  const float scale = float(Scale());
  m_zoomedSize =
      QSize(RoundToInt(m_docSize.width() * scale), RoundToInt(m_docSize.height() * scale));
  ApplyScrollRange(m_zoomedSize);
  viewport()->update();
  emit ZoomChanged(m_zoom);
}

void CZoomView::ApplyScrollRange(const QSize& size) {
  const QSize page = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, size.width() - page.width()));
  verticalScrollBar()->setRange(0, std::max(0, size.height() - page.height()));
  horizontalScrollBar()->setPageStep(page.width());
  verticalScrollBar()->setPageStep(page.height());
  // A step is one report line at this zoom; the wheel turns a notch into
  // the desktop's number of lines (three unless the user chose otherwise).
  const int line = std::max(1, int(std::lround(kReportLine * Scale())));
  horizontalScrollBar()->setSingleStep(line);
  verticalScrollBar()->setSingleStep(line);
}

QPoint CZoomView::ScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZoomView::ScrollTo(const QPoint& pixel) {
  horizontalScrollBar()->setValue(pixel.x());  // the scroll bars clamp to their range
  verticalScrollBar()->setValue(pixel.y());
}

int CZoomView::CanvasLeft() const {
  return std::max(0, (viewport()->width() - m_zoomedSize.width()) / 2);
}

QPoint CZoomView::GetViewCenter() const {
  const QSize client = viewport()->size();
  return ScrollPosition() + QPoint(client.width() / 2, client.height() / 2);
}

void CZoomView::ZoomCentered(float f) {
  const QSize client = viewport()->size();
  ZoomAt(f, QPoint(client.width() / 2, client.height() / 2));
}

void CZoomView::ZoomAt(float f, const QPoint& pixel) {
  const QPointF point = DeviceToReport(pixel);
  SetZoom(f);
  UpdateZoomedSizes();
  const double scale = Scale();
  ScrollTo(QPoint(int(std::lround(point.x() * scale)) + CanvasLeft() - pixel.x(),
                  int(std::lround(point.y() * scale)) - pixel.y()));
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
  ScrollTo(QPoint(RoundToInt(centre.x() * m_zoom) + CanvasLeft() - client.width() / 2,
                  RoundToInt(centre.y() * m_zoom) - client.height() / 2));
  viewport()->update();
}

float CZoomView::NextZoomUp(float zoom) {
  for (float rung : kZoomLadder)
    if (rung >= zoom * kLeastStep) return rung;
  return std::end(kZoomLadder)[-1];
}

float CZoomView::NextZoomDown(float zoom) {
  for (auto rung = std::rbegin(kZoomLadder); rung != std::rend(kZoomLadder); ++rung)
    if (*rung * kLeastStep <= zoom) return *rung;
  return kZoomLadder[0];
}

void CZoomView::ZoomIn() { ZoomCentered(NextZoomUp(m_zoom)); }
void CZoomView::ZoomOut() { ZoomCentered(NextZoomDown(m_zoom)); }

void CZoomView::FitWidth() {
  if (m_docSize.width() <= 0) return;
  const int top = DeviceToReport(QPoint(0, 0)).y();
  int width = viewport()->width();
  // The vertical bar appears once the pages are taller than the window.
  if (!verticalScrollBar()->isVisible() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  SetZoom(float(width - 2 * kFitMargin) / float(m_docSize.width()));
  UpdateZoomedSizes();
  ScrollTo(QPoint(0, int(std::lround(top * Scale()))));
}

void CZoomView::FitWholePage() {
  const int pageHeight = PageHeight();
  if (m_docSize.width() <= 0 || pageHeight <= 0) return;
  const int page = CurrentPage();
  const QSize client = viewport()->size();
  SetZoom(std::min(float(client.width() - 2 * kFitMargin) / float(m_docSize.width()),
                   float(client.height() - 2 * kFitMargin) / float(pageHeight)));
  UpdateZoomedSizes();
  GoToPage(page);
}

int CZoomView::PageCount() const {
  const int pageHeight = PageHeight();
  return pageHeight > 0 ? std::max(1, (m_docSize.height() + pageHeight - 1) / pageHeight) : 1;
}

int CZoomView::CurrentPage() const {
  const int pageHeight = PageHeight();
  if (pageHeight <= 0) return 0;
  // At the end of the range the last page is in sight.
  const QScrollBar* bar = verticalScrollBar();
  if (bar->maximum() > 0 && bar->value() == bar->maximum()) return PageCount() - 1;
  // The page that holds the point just below the window's top edge.
  const double top = (verticalScrollBar()->value() + 1) / Scale();
  return std::clamp(int(top / pageHeight), 0, PageCount() - 1);
}

void CZoomView::GoToPage(int page) {
  page = std::clamp(page, 0, PageCount() - 1);
  verticalScrollBar()->setValue(int(std::lround(page * PageHeight() * Scale())));
}

QPointF CZoomView::DeviceToReport(const QPoint& pixel) const {
  const QPoint canvas = pixel + ScrollPosition() - QPoint(CanvasLeft(), 0);
  return {std::round(canvas.x() / Scale()), std::round(canvas.y() / Scale())};
}

QSizeF CZoomView::ReportToDevice(const QSizeF& size) const { return size * Scale(); }

void CZoomView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  const QPoint origin = QPoint(CanvasLeft(), 0) - ScrollPosition();
  const QRect shown = exposed.intersected(QRect(origin, m_zoomedSize));
  // Around the pages the desk.
  for (const QRect& desk : QRegion(exposed).subtracted(shown))
    painter.fillRect(desk, palette().color(QPalette::Dark));
  if (shown.isEmpty()) return;
  painter.setClipRect(shown);
  painter.translate(origin);
  DrawCanvas(painter, shown.translated(-origin));
}

void CZoomView::DrawCanvas(QPainter& painter, const QRect& shown) {
  // The report itself is paper, white whatever the application look.
  painter.fillRect(shown, Qt::white);
  painter.scale(Scale(), Scale());
  OnDraw(painter, ReportAreaUnder(shown, Scale()));
}

void CZoomView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (m_initialised == 1) ApplyScrollRange(m_zoomedSize);
}

void CZoomView::scrollContentsBy(int, int) { viewport()->update(); }

void CZoomView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // Ctrl+wheel zooms about the pointer, a step per notch; a fine-grained
  // wheel or touchpad gathers its small deltas into notches.
  m_wheelZoomDelta += event->angleDelta().y();
  float zoom = m_zoom;
  while (m_wheelZoomDelta >= kWheelNotch) {
    zoom = NextZoomUp(zoom);
    m_wheelZoomDelta -= kWheelNotch;
  }
  while (m_wheelZoomDelta <= -kWheelNotch) {
    zoom = NextZoomDown(zoom);
    m_wheelZoomDelta += kWheelNotch;
  }
  if (zoom != m_zoom) ZoomAt(zoom, event->position().toPoint());
  event->accept();
}

void CZoomView::PageKey(int direction) {
  QScrollBar* bar = verticalScrollBar();
  const double pagePixels = PageHeight() * Scale();
  if (pagePixels > 0 && pagePixels <= viewport()->height()) {
    // Whole pages fit the window: to the next page's top, or back to the top
    // of this page or the one before (a pixel either way is a page's top).
    const double at = bar->value();
    GoToPage(direction > 0 ? int(std::floor((at + 1) / pagePixels)) + 1
                           : int(std::ceil((at - 1) / pagePixels)) - 1);
    return;
  }
  // A page taller than the window: a window's height, keeping one line.
  bar->setValue(bar->value() + direction * std::max(1, bar->pageStep() - bar->singleStep()));
}

void CZoomView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      GoToPage(0);
      break;
    case Qt::Key_End:
      verticalScrollBar()->setValue(verticalScrollBar()->maximum());
      break;
    case Qt::Key_PageDown:
      PageKey(+1);
      break;
    case Qt::Key_PageUp:
      PageKey(-1);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}
