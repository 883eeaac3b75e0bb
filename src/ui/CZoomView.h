// A scrolling view of a canvas measured in report units, shown at a zoom
// factor: one report unit is RoundToInt(100·zoom)/100 pixels.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRectF>
#include <QSize>

class QPainter;

class CZoomView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CZoomView(QWidget* parent = nullptr);

  static int RoundToInt(float f);

  float Zoom() const { return m_zoom; }
  // Clamps to m_minZoom…m_maxZoom.
  void SetZoom(float f);
  // The scroll range for the current zoom.
  void UpdateZoomedSizes();
  // Zooms to f keeping the point at the window's centre where it is.
  void ZoomCentered(float f);
  // Zooms so that `r` (report units) fills the window, and centres it. A
  // rectangle of no size keeps the zoom and only recentres.
  void ZoomToRect(const QRectF& r);
  // The scroll position plus half the window, in pixels.
  QPoint GetViewCenter() const;

  QPointF DeviceToReport(const QPoint& pixel) const;
  QSizeF ReportToDevice(const QSizeF& size) const;
  // Pixels per report unit at the current zoom.
  double Scale() const;

  QSize ZoomedSize() const { return m_zoomedSize; }
  QSize DocSize() const { return m_docSize; }
  QPoint ScrollPosition() const;
  void ScrollTo(const QPoint& pixel);

  // Sets the canvas size at zoom 1 and the scroll range for the current zoom.
  virtual void OnInitialUpdate();

 protected:
  // Draws the canvas; `area` is the exposed part in report units.
  virtual void OnDraw(QPainter& painter, const QRect& area) = 0;
  // The canvas size at zoom 1, in report units.
  virtual QSize DocumentSize() const = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  int m_initialised = 0;
  float m_zoom = 1.0f;
  const float m_minZoom = 0.2f;
  const float m_maxZoom = 5.0f;
  QSize m_lineScroll;  // a page step is the window's size
  QSize m_docSize;
  QSize m_zoomedSize;

 private:
  void ApplyScrollRange(const QSize& size);
};
