/*
 * Turns a recorded report's display list into PDF or PNG bytes and writes them through the
 * safe-output helpers. A PDF comes either from WriteReportPdf or from Qt's PDF writer painting
 * each page with PaintReportPage, and each PNG page is painted onto its own white image.
 * ExportReport stages every file into an OutputFiles and only then commits it, so a failure before
 * the commit leaves the old files in place.
 */
#include "render/Export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "io/SafeOutput.h"
#include "render/PagePainter.h"
#include "render/PdfMetadata.h"
#include "report/pdf/PdfReport.h"
#include "report/svg/SvgPage.h"

namespace {

constexpr int kPngWidth = 1240;   // A4's 210 mm at 150 dpi
constexpr int kPngHeight = 1754;  // A4's 297 mm at 150 dpi
// 150 dpi is 150 / 0.0254 ≈ 5906 dots per metre, written into the PNG as its resolution.
constexpr int kPngDotsPerMetre = 5906;

// A non-owning view, valid only while `bytes` lives and is unchanged.
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// `ok` is false with empty bytes when painting cannot begin; otherwise it is whether ending the
// painter succeeded.
QByteArray PdfBytes(const DisplayList& list, const QString& title,
                    std::optional<std::time_t> creationTime, QtFonts& fonts, bool& ok) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("VELMOR 1.0"));
    // A pen of width 0 is one device pixel; at 300 dpi that is the 0.085 mm
    // hairline of a laser printer.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    ok = painter.begin(&writer);
    if (!ok) return {};
    // With no margins at 300 dpi the whole A4 sheet is about 2480 × 3508 pixels, and each report
    // page is fitted into it.
    const QRectF paper = writer.pageLayout().fullRectPixels(writer.resolution());
    // Planned once for the whole list, because the cells are indexed by the order of texts across
    // all pages.
    const std::vector<CellPaint> cells = PlanTextCells(list);
    for (int page = 0; page < list.pageCount; ++page) {
      if (page > 0) writer.newPage();
      PaintReportPage(painter, list, cells, page, paper, fonts);
    }
    ok = painter.end();
  }
  // The inner block has ended the painter and the writer before the buffer is read; the date is
  // rewritten only when a creation time is given.
  return creationTime ? WithCreationDate(buffer.data(), *creationTime) : buffer.data();
}

QByteArray PngPageBytes(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                        QtFonts& fonts, bool& ok) {
  QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(kPngDotsPerMetre);
  image.setDotsPerMeterY(kPngDotsPerMetre);
  // PaintReportPage draws no background, so the page is filled white first.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintReportPage(painter, list, cells, page, QRectF(image.rect()), fonts);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ok = image.save(&buffer, "PNG");
  return buffer.data();
}

// Turns a failed render (`made` false) into an error naming `path` and `what`, without touching
// the file.
bool WriteBytes(const std::string& path, const QByteArray& bytes, bool made, const char* what,
                std::string* error) {
  if (!made) {
    if (error) *error = ExportFailure(path, std::string("could not make the ") + what);
    return false;
  }
  return WriteFileSafely(path, View(bytes), error);
}

// The PDF's bytes; false when the engine could not make them.
bool MakePdf(const DisplayList& list, const QString& title, std::optional<std::time_t> creationTime,
             PdfEngine engine, QtFonts& fonts, std::string& pdf) {
  // This engine reports no failure, so its result is always accepted.
  if (engine == PdfEngine::Velmor) {
    pdf = WriteReportPdf(list, {title.toStdString(), "VELMOR 1.0", creationTime}, fonts.Shaper());
    return true;
  }
  bool ok = false;
  const QByteArray bytes = PdfBytes(list, title, creationTime, fonts, ok);
  pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return ok;
}

}  // namespace

bool ExportPdf(const DisplayList& list, const QString& title,
               std::optional<std::time_t> creationTime, const std::string& path, std::string* error,
               PdfEngine engine, QtFonts& fonts) {
  std::string pdf;
  if (!MakePdf(list, title, creationTime, engine, fonts, pdf)) {
    if (error) *error = ExportFailure(path, "could not make the PDF");
    return false;
  }
  return WriteFileSafely(path, pdf, error);
}

bool ExportSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& title, const std::string& path, std::string* error,
                   QtFonts& fonts) {
  return WriteFileSafely(
      path, WriteSvgPage(list, cells, page, title.toStdString(), fonts.Shaper().Fonts()), error);
}

bool ExportPngPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const std::string& path, std::string* error, QtFonts& fonts) {
  bool ok = false;
  const QByteArray png = PngPageBytes(list, cells, page, fonts, ok);
  return WriteBytes(path, png, ok, "PNG page", error);
}

// Staging and commit are split so that a failure while rendering any page never reaches the files
// on disk; StalePages gives the pages of a longer earlier export, which are removed at commit.
bool ExportReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                  const std::string& path, std::string* error, const std::string& projectFile,
                  PdfEngine pdfEngine, QtFonts& fonts) {
  OutputFiles output;
  if (!StageReport(report, doc, format, path, output, error, projectFile, pdfEngine, fonts))
    return false;
  if (!output.Commit(StalePages(path, format, report.list.pageCount))) {
    if (error) *error = output.Error();
    return false;
  }
  return true;
}

bool StageReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                 const std::string& path, OutputFiles& output, std::string* error,
                 const std::string& projectFile, PdfEngine pdfEngine, QtFonts& fonts) {
  // Formats that this engine does not paint with Qt are staged by the overload that takes the
  // fonts' shaper.
  if (!PaintedByQt(format, pdfEngine))
    return StageReport(report, doc, format, path, output, error, projectFile, pdfEngine,
                       fonts.Shaper());
  if (format == ExportFormat::Pdf) {
    // The footer time becomes the PDF creation date only when it is UTC, so the same pass gives
    // the same date.
    const std::optional<std::time_t> created =
        report.pass.footerTimeUtc ? report.pass.footerTime : std::nullopt;
    std::string pdf;
    const QString title = QString::fromStdString(ExportTitle(doc, projectFile));
    if (!MakePdf(report.list, title, created, pdfEngine, fonts, pdf)) {
      if (error) *error = ExportFailure(path, "could not make the PDF");
      return false;
    }
    return AddExportFile(output, path, pdf, error);
  }
  // All pages or none: each page goes to a temporary file, and they replace
  // the old pages only once every one was written.
  const std::vector<std::string> files = ExportFiles(path, format, report.list.pageCount);
  const std::vector<CellPaint> cells = PlanTextCells(report.list);
  // Any format other than PDF that reaches here is rendered page by page as PNG; the first failing
  // page stops staging, and `output` must then be dropped.
  for (size_t page = 0; page < files.size(); ++page) {
    bool ok = false;
    const QByteArray png = PngPageBytes(report.list, cells, static_cast<int>(page), fonts, ok);
    if (!ok) {
      if (error) *error = ExportFailure(files[page], "could not make the page");
      return false;
    }
    if (!AddExportFile(output, files[page], View(png), error)) return false;
  }
  return true;
}
