// The report of one project window: the recorded report pass shown at a zoom,
// zoom by dragging a rectangle, the file, print and data commands.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "calc/CheckRecord.h"
#include "report/DisplayList.h"
#include "ui/CZoomView.h"
#include "ui/ProjectDocument.h"
#include "ui/ReportTileCache.h"

class CVELMORView : public CZoomView {
  Q_OBJECT
 public:
  explicit CVELMORView(std::shared_ptr<ProjectDocument> document, QWidget* parent = nullptr);

  const std::shared_ptr<ProjectDocument>& SharedDocument() const { return m_document; }
  CVELMORDoc& Document() { return m_document->doc; }

  // Handles a command of the project window; false when it is not one.
  bool OnCommand(int id);

  // The hook of the data dialogs: runs the dialog of a data command on a
  // copy of the project. An OK that changed it becomes one undoable step of
  // the project's history; a dialog that only closes calls OnInitialUpdate().
  void RunDialog(int commandId);
  // Marks the project modified and repaints every window that shows it.
  void ProjectEdited();

  void OnInitialUpdate() override;

  // The recorded report of the last pass.
  const DisplayList& Report() const { return m_report; }
  // The check records of the last pass, in report order.
  const std::vector<CheckRecord>& Checks() const { return m_checks; }
  int PageCount() const { return m_report.pageCount; }
  // Scrolls the summary of the checks to the top of the window.
  void ShowSummary();

  // The drag state of the zoom rectangle, in report units.
  bool IsDragging() const { return m_dragging == 1; }
  QRectF DragRect() const { return m_dragRect; }

  // The drawn tiles the window paints from, and whether it is still
  // drawing the tiles about the part in sight.
  const ReportTileCache& Tiles() const { return m_tiles; }
  bool DrawingAhead() const { return m_drawAhead.isActive(); }

 signals:
  // A new pass was recorded: the report and its checks changed.
  void ReportRecorded();
  // What a command did, for the status bar ("Written: …").
  void Told(const QString& message);

 protected:
  void DrawCanvas(QPainter& painter, const QRect& shown) override;
  void OnDraw(QPainter& painter, const QRect& area) override;
  QSize DocumentSize() const override;
  int PageHeight() const override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void RecordReport();
  void OnFilePrint(bool withDialog);
  void OnFilePrintPreview();
  void OnFileExport(int commandId);
  void OnEditCopy();
  static QString WrittenMessage(const QStringList& files);
  void DrawDragRect(ReportCanvas& canvas) const;
  // Draws one tile near the shown part of the canvas while the window idles.
  void DrawAhead();

  std::shared_ptr<ProjectDocument> m_document;
  DisplayList m_report;
  std::vector<CheckRecord> m_checks;
  ReportTileCache m_tiles{m_report};
  QTimer m_drawAhead;

  int m_dragging = 0;
  QRectF m_dragRect;
  QPointF m_dragStart;
};
