#include "ui/CVELMORView.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUndoStack>
#include <algorithm>
#include <cmath>

#include "render/Export.h"
#include "render/PagePainter.h"
#include "render/QtReportCanvas.h"
#include "report/RecordingCanvas.h"
#include "report/ReportPass.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/FileCommands.h"
#include "ui/IoText.h"
#include "ui/Printing.h"
#include "ui/ReportAnchor.h"
#include "ui/ReportPainting.h"
#include "ui/Settings.h"
#include "ui/UserPrompts.h"
#include "ui/WindowGeometry.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

constexpr Color kDragRectColor{133, 142, 144};

}  // namespace

CVELMORView::CVELMORView(std::shared_ptr<ProjectDocument> document, QWidget* parent)
    : CZoomView(parent), m_document(std::move(document)) {
  setFrameShape(QFrame::NoFrame);
  // Zero: a tile at a time whenever no event waits.
  m_drawAhead.setInterval(0);
  m_drawAhead.setSingleShot(true);
  connect(&m_drawAhead, &QTimer::timeout, this, &CVELMORView::DrawAhead);
  connect(m_document.get(), &ProjectDocument::Changed, this, &CVELMORView::OnInitialUpdate);
  OnInitialUpdate();
}

void CVELMORView::OnInitialUpdate() {
  // The block at the top of the window stays there, however many lines the
  // new pass has above it (an edit, an undo).
  const double scale = Scale();
  const std::optional<ReportAnchor> anchor = AnchorAt(m_report, ScrollPosition().y() / scale);
  RecordReport();
  CZoomView::OnInitialUpdate();
  if (!anchor) return;
  if (const std::optional<double> top = TopFor(m_report, *anchor))
    ScrollTo(QPoint(ScrollPosition().x(), int(std::lround(*top * scale))));
}

void CVELMORView::RecordReport() {
  // The same pass as every export: the installation's letterhead lines, and
  // the clock (or SOURCE_DATE_EPOCH) for the footer.
  ReportSettings settings;
  ReadReportSettings(settings, nullptr);
  RecordedReport recorded = ::RecordReport(m_document->doc, settings);
  m_report = std::move(recorded.list);
  m_checks = std::move(recorded.results.checks);
  m_sectionPossible = recorded.results.validity.Possible();
  m_tiles.ReportChanged();
  emit ReportRecorded();
}

QSize CVELMORView::DocumentSize() const {
  // The pages as on paper, the last page ending the canvas.
  return {kReportPageWidth, std::max(1, m_report.pageCount) * kReportPageHeight};
}

int CVELMORView::PageHeight() const { return kReportPageHeight; }

void CVELMORView::ShowSummary() {
  // A little above the heading, so the line before it shows where it starts.
  if (const std::optional<double> top = TopFor(m_report, ReportAnchor{"summary", -20}))
    ScrollTo(QPoint(ScrollPosition().x(), int(std::lround(*top * Scale()))));
}

void CVELMORView::DrawCanvas(QPainter& painter, const QRect& shown) {
  const double ratio = viewport()->devicePixelRatioF();
  if (!ReportTileCache::Supports(ratio)) {
    CZoomView::DrawCanvas(painter, shown);
    return;
  }
  // Tiles in the format of the surface they are copied to copy fastest.
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  const QImage::Format format = device->devType() == QInternal::Image
                                    ? static_cast<const QImage*>(device)->format()
                                    : QImage::Format_RGB32;
  m_tiles.SetScale(Scale(), ratio, format);
  // Tiles cover more than the window: where most are lacking (a new zoom,
  // a pass that changed most of what is in sight) drawing the window itself
  // is quicker, and the tiles follow while the window idles.
  m_drawAhead.start();
  if (m_tiles.HeldShare(shown) < 0.5) {
    CZoomView::DrawCanvas(painter, shown);
    return;
  }
  m_tiles.Paint(painter, shown);
  if (m_dragging == 1) {
    painter.scale(Scale(), Scale());
    QtReportCanvas canvas(painter, SharedQtFonts());
    DrawDragRect(canvas);
  }
}

void CVELMORView::OnDraw(QPainter& painter, const QRect& area) {
  PaintReportArea(painter, m_report, area, [this](ReportCanvas& canvas) { DrawDragRect(canvas); });
}

void CVELMORView::DrawDragRect(ReportCanvas& canvas) const {
  if (m_dragging != 1) return;
  const Pen old = canvas.SelectPen({PenStyle::Solid, canvas.GetCurrentPen().width, kDragRectColor});
  const Brush oldBrush = canvas.SelectBrush({true, kWhite});
  canvas.Rectangle(int(m_dragRect.left()), int(m_dragRect.top()), int(m_dragRect.right()),
                   int(m_dragRect.bottom()));
  canvas.SelectBrush(oldBrush);
  canvas.SelectPen(old);
}

void CVELMORView::DrawAhead() {
  if (!isVisible()) return;
  // The window's part of the canvas, a window's height above and below it
  // and a tile to each side: where scrolling goes next.
  const QSize client = viewport()->size();
  const QRect shown(ScrollPosition() - QPoint(CanvasLeft(), 0), client);
  const QRect ahead = shown.adjusted(-ReportTileCache::kTile, -client.height(),
                                     ReportTileCache::kTile, client.height());
  if (m_tiles.DrawAhead(ahead)) m_drawAhead.start();
}

void CVELMORView::hideEvent(QHideEvent* event) {
  // A hidden window keeps no pictures of its report.
  m_drawAhead.stop();
  m_tiles.Clear();
  CZoomView::hideEvent(event);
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
    case cmd::kSave:
      OnFileSave(*m_document, this);
      return true;
    case cmd::kSaveAs:
      OnFileSaveAs(*m_document, this);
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
    case cmd::kExportSvg:
    case cmd::kExportPng:
    case cmd::kExportText:
    case cmd::kExportJson:
      OnFileExport(id);
      return true;
    case cmd::kCopy:
      OnEditCopy();
      return true;
    case cmd::kZoomIn:
    case cmd::kAuxZoomIn:
      ZoomIn();
      return true;
    case cmd::kZoomOut:
    case cmd::kAuxZoomOut:
      ZoomOut();
      return true;
    case cmd::kActualSize:
      ZoomCentered(1.0f);
      return true;
    case cmd::kFitWidth:
      FitWidth();
      return true;
    case cmd::kWholePage:
      FitWholePage();
      return true;
    case cmd::kAuxSpare:
      return true;  // this button has no action yet
    default:
      break;
  }
  return false;
}

void CVELMORView::OnFilePrint(bool withDialog) {
  QPrinter& printer = SharedPrinter();
  printer.setDocName(m_document->DisplayName());
  printer.setPrintRange(QPrinter::AllPages);
  if (withDialog) {
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_report.pageCount);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  PrintReport(printer, RecordPrintedReport(Document()));
}

void CVELMORView::OnFileExport(int commandId) {
  struct Kind {
    int id;
    ExportFormat format;
    const char* filter;
  };
  static const Kind kKinds[] = {
      {cmd::kExportPdf, ExportFormat::Pdf, "PDF (*.pdf)"},
      {cmd::kExportSvg, ExportFormat::Svg, "SVG (*.svg)"},
      {cmd::kExportPng, ExportFormat::Png, "PNG (*.png)"},
      {cmd::kExportText, ExportFormat::Text, QT_TR_NOOP("Text (*.txt)")},
      {cmd::kExportJson, ExportFormat::Json, "JSON (*.json)"},
  };
  const Kind* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [commandId](const Kind& k) { return k.id == commandId; });
  if (kind == std::end(kKinds)) return;
  const QString suffix = FromIoText(ExtensionOf(kind->format));
  const QString suggested =
      QDir(StartFolder(m_document->FilePath())).filePath(m_document->DisplayName() + '.' + suffix);
  const QString path = AskExportPath(this, suggested, tr(kind->filter), suffix);
  if (path.isEmpty()) return;
  // The same pass and files as velmor-report writes for this project.
  std::string error;
  ReportSettings settings;
  if (!ReadReportSettings(settings, &error)) {
    ShowFileError(this, FromIoText(error));
    return;
  }
  const RecordedReport report = ::RecordReport(Document(), settings);
  if (!ExportReport(report, Document(), kind->format, IoPath(path), &error,
                    IoPath(m_document->FilePath()))) {
    ShowFileError(this, FromIoText(error));
    return;
  }
  RememberFolderOf(path);
  QStringList written;
  for (const std::string& file : ExportFiles(IoPath(path), kind->format, report.list.pageCount))
    written << FromIoPath(file);
  emit Told(WrittenMessage(written));
}

QString CVELMORView::WrittenMessage(const QStringList& files) {
  if (files.size() == 1) return tr("Written: %1").arg(QDir::toNativeSeparators(files.first()));
  // A page a file: the folder once, the first and the last name.
  const QFileInfo first(files.first());
  return tr("%1 files written in %2: %3 … %4")
      .arg(QString::number(files.size()), QDir::toNativeSeparators(first.absolutePath()),
           first.fileName(), QFileInfo(files.last()).fileName());
}

void CVELMORView::OnEditCopy() {
  // The page at the window's centre, as paper shows it: a picture and its text.
  const QSize client = viewport()->size();
  const double centre = DeviceToReport(QPoint(client.width() / 2, client.height() / 2)).y();
  const int page = std::clamp(int(centre / kReportPageHeight), 0, PageCount() - 1);
  QGuiApplication::clipboard()->setMimeData(PageMimeData(RecordPrintedReport(Document()), page));
  emit Told(tr("Page %1 copied to the clipboard as a picture and as text.").arg(page + 1));
}

void CVELMORView::OnFilePrintPreview() {
  SharedPrinter().setPrintRange(QPrinter::AllPages);
  QPrintPreviewDialog preview(&SharedPrinter(), this);
  preview.setWindowTitle(tr("Print Preview"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { PrintReport(*printer, RecordPrintedReport(Document())); });
  FitToScreen(&preview, QSize(900, 1000));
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
  // The "Edit" menu: the page can be copied; nothing is cut or pasted.
  QMenu menu(QStringLiteral("Edit"), this);
  for (int id : {cmd::kCut, cmd::kCopy, cmd::kPaste}) {
    const CommandInfo* info = FindCommand(id);
    QAction* action = menu.addAction(CommandText(info->text));
    action->setShortcut(QKeySequence(QString::fromLatin1(info->keys).section(';', 0, 0)));
    action->setEnabled(info->handled);
    if (info->handled) connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
  }
  menu.exec(event->globalPos());
}
