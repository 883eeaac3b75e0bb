// A scrolling view of a canvas measured in report units, shown at a zoom
// factor: one report unit is RoundToInt(100·zoom)/100 pixels. The canvas is a
// column of pages; a canvas narrower than the window is centred in it.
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
  float MinZoom() const { return m_minZoom; }
  float MaxZoom() const { return m_maxZoom; }
  // Clamps to m_minZoom…m_maxZoom.
  void SetZoom(float f);
  // The scroll range for the current zoom.
  void UpdateZoomedSizes();
  // Zooms to f keeping the point at the window's centre where it is.
  void ZoomCentered(float f);
  // Zooms to f keeping the report point under `pixel` (window pixels) there.
  void ZoomAt(float f, const QPoint& pixel);
  // Zooms so that `r` (report units) fills the window, and centres it. A
  // rectangle of no size keeps the zoom and only recentres.
  void ZoomToRect(const QRectF& r);
  // One step up or down the zoom ladder, about the window's centre.
  void ZoomIn();
  void ZoomOut();
  // The next zoom of the ladder above (or below) `zoom`.
  static float NextZoomUp(float zoom);
  static float NextZoomDown(float zoom);
  // The page's width fills the window; the whole of the current page shows.
  void FitWidth();
  void FitWholePage();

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
  // Where the canvas starts in the window: its margin when it is narrower.
  int CanvasLeft() const;

  // The page at the window's top edge, from 0, and scrolling to a page's top.
  int CurrentPage() const;
  int PageCount() const;
  void GoToPage(int page);

  // Sets the canvas size at zoom 1 and the scroll range for the current zoom.
  virtual void OnInitialUpdate();

 signals:
  void ZoomChanged(float zoom);

 protected:
  // Draws the part `shown` of the canvas (pixels from its top-left corner),
  // the painter's origin at that corner; by default paper and OnDraw().
  virtual void DrawCanvas(QPainter& painter, const QRect& shown);
  // Draws the canvas in report units; `area` is the exposed part.
  virtual void OnDraw(QPainter& painter, const QRect& area) = 0;
  // The canvas size at zoom 1, in report units.
  virtual QSize DocumentSize() const = 0;
  // The height of one page of the canvas, in report units.
  virtual int PageHeight() const = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

  int m_initialised = 0;
  float m_zoom = 1.0f;
  const float m_minZoom = 0.2f;
  const float m_maxZoom = 5.0f;
  QSize m_docSize;
  QSize m_zoomedSize;

 private:
  void ApplyScrollRange(const QSize& size);
  void PageKey(int direction);

  int m_wheelZoomDelta = 0;  // angle delta of a Ctrl+wheel not yet turned into a step
};
