#include "ui/CVELMORView.h"

#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUndoStack>
#include <algorithm>

#include "render/QtReportCanvas.h"
#include "report/RecordingCanvas.h"
#include "report/ReportPass.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/FileCommands.h"
#include "render/Export.h"
#include "ui/dialogs/DataDialogs.h"
#include "render/PagePainter.h"
#include "ui/Printing.h"
#include "ui/ReportPainting.h"
#include "ui/Settings.h"
#include "ui/UserPrompts.h"

namespace {

// The canvas is at least this high at zoom 1, whatever the report's length.
constexpr int kMinimumCanvasHeight = 22000;
constexpr Color kDragRectColor{133, 142, 144};

}  // namespace

CVELMORView::CVELMORView(std::shared_ptr<ProjectDocument> document, QWidget* parent)
    : CZoomView(parent), m_document(std::move(document)) {
  setFrameShape(QFrame::NoFrame);
  connect(m_document.get(), &ProjectDocument::Changed, this, &CVELMORView::OnInitialUpdate);
  OnInitialUpdate();
}

void CVELMORView::SetFile(const QString& path) {
  m_path = path;
  m_title = QFileInfo(path).completeBaseName();
  emit TitleChanged();
}

void CVELMORView::OnInitialUpdate() {
  RecordReport();
  CZoomView::OnInitialUpdate();
}

void CVELMORView::RecordReport() {
  // The same pass as every export: the installation's letterhead lines, and
  // the clock (or SOURCE_DATE_EPOCH) for the footer.
  ReportSettings settings;
  ReadReportSettings(settings, nullptr);
  m_report = ::RecordReport(m_document->doc, settings).list;
}

QSize CVELMORView::DocumentSize() const {
  return {kReportWidth, std::max(kMinimumCanvasHeight, m_report.pageCount * kReportPageHeight)};
}

void CVELMORView::OnDraw(QPainter& painter, const QRect& area) {
  PaintReportArea(painter, m_report, area, [this](ReportCanvas& canvas) {
    if (m_dragging != 1) return;
    const Pen old =
        canvas.SelectPen({PenStyle::Solid, canvas.GetCurrentPen().width, kDragRectColor});
    const Brush oldBrush = canvas.SelectBrush({true, kWhite});
    canvas.Rectangle(int(m_dragRect.left()), int(m_dragRect.top()), int(m_dragRect.right()),
                     int(m_dragRect.bottom()));
    canvas.SelectBrush(oldBrush);
    canvas.SelectPen(old);
  });
}

void CVELMORView::RunDialog(int commandId) {
  // The dialog's OK becomes one step of the project's history.
  CVELMORDoc changed = Document();
  bool refresh = false;
  if (RunDataDialog(commandId, changed, this, &refresh))
    m_document->Edit(DataDialogName(commandId), changed);
  else if (refresh)
    OnInitialUpdate();
}

void CVELMORView::ProjectEdited() {
  m_document->SetModified(true);
  m_document->NotifyChanged();
}

bool CVELMORView::OnCommand(int id) {
  if (IsDataDialogCommand(id)) {
    RunDialog(id);
    return true;
  }
  // Undo and redo take the project's history, shared by its windows.
  if (id == cmd::kUndo || id == cmd::kRedo) {
    if (id == cmd::kUndo)
      m_document->UndoStack().undo();
    else
      m_document->UndoStack().redo();
    return true;
  }
  switch (id) {
    case cmd::kOpen:
      OnFileOpen(*this);
      return true;
    case cmd::kSave:
      OnFileSave(*this);
      return true;
    case cmd::kSaveAs:
      OnFileSaveAs(*this);
      return true;
    case cmd::kPrint:
      OnFilePrint(true);
      return true;
    case cmd::kQuickPrint:
      OnFilePrint(false);
      return true;
    case cmd::kPrintPreview:
      OnFilePrintPreview();
      return true;
    case cmd::kExportPdf:
      OnFileExportPdf();
      return true;
    case cmd::kAuxMinus:
    case cmd::kAuxSpare:
      return true;  // these two buttons have no action yet
    default:
      break;
  }
  if (id >= cmd::kRecentFirst && id <= cmd::kRecentLast) {
    OnFileOpenRecent(*this, id - cmd::kRecentFirst);
    return true;
  }
  return false;
}

void CVELMORView::OnFilePrint(bool withDialog) {
  QPrinter& printer = SharedPrinter();
  printer.setDocName(m_title.isEmpty() ? QStringLiteral("VELMOR") : m_title);
  printer.setPrintRange(QPrinter::AllPages);
  if (withDialog) {
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_report.pageCount);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  PrintReport(printer, m_report);
}

void CVELMORView::OnFileExportPdf() {
  const QString suggested = m_path.isEmpty() ? QString()
                                             : QFileInfo(m_path).path() + QLatin1Char('/') +
                                                   m_title + QStringLiteral(".pdf");
  const QString path = AskPdfPath(this, suggested);
  if (path.isEmpty()) return;
  // The same pass and file as velmor-report writes for this project.
  QString error;
  ReportSettings settings;
  if (!ReadReportSettings(settings, &error) ||
      !ExportReport(::RecordReport(Document(), settings), Document(), ExportFormat::Pdf, path, &error,
                    m_path))
    ShowFileError(this, error);
}

void CVELMORView::OnFilePrintPreview() {
  SharedPrinter().setPrintRange(QPrinter::AllPages);
  QPrintPreviewDialog preview(&SharedPrinter(), this);
  preview.setWindowTitle(QStringLiteral("Print Preview"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PrintReport(*printer, m_report); });
  preview.resize(900, 1000);
  preview.exec();
}

void CVELMORView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_dragging == 0) {
    m_dragging = 1;
    m_dragStart = DeviceToReport(event->position().toPoint());
    m_dragRect = QRectF(m_dragStart, m_dragStart);
    viewport()->update();
  }
  CZoomView::mousePressEvent(event);
}

void CVELMORView::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragging == 1) {
    m_dragRect = QRectF(m_dragStart, DeviceToReport(event->position().toPoint())).normalized();
    viewport()->update();
  }
  CZoomView::mouseMoveEvent(event);
}

void CVELMORView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_dragging = 0;
    viewport()->update();
    ZoomToRect(m_dragRect);
  } else if (event->button() == Qt::RightButton) {
    viewport()->repaint();
  }
  CZoomView::mouseReleaseEvent(event);
}

void CVELMORView::contextMenuEvent(QContextMenuEvent* event) {
  // The "Edit" menu: nothing here can be cut, copied or pasted.
  QMenu menu(QStringLiteral("Edit"), this);
  for (int id : {cmd::kCut, cmd::kCopy, cmd::kPaste}) {
    const CommandInfo* info = FindCommand(id);
    QAction* action = menu.addAction(QString::fromUtf8(info->text));
    action->setShortcut(QKeySequence(QString::fromLatin1(info->keys).section(';', 0, 0)));
    action->setEnabled(false);
  }
  menu.exec(event->globalPos());
}
