#include "render/Export.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "io/NativePath.h"
#include "io/SafeOutput.h"
#include "render/PagePainter.h"
#include "render/PdfMetadata.h"
#include "report/JsonExport.h"
#include "report/TextExport.h"
#include "report/pdf/PdfReport.h"
#include "report/svg/SvgPage.h"

namespace {

constexpr int kPngWidth = 1240;   // A4's 210 mm at 150 dpi
constexpr int kPngHeight = 1754;  // A4's 297 mm at 150 dpi
constexpr int kPngDotsPerMetre = 5906;

QString Failure(const QString& path, const QString& reason) {
  return ShownPath(path) + QStringLiteral(": ") + reason;
}

bool IsFile(const QString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

QString WithoutExtension(const QString& path, const QString& extension) {
  const QString suffix = QLatin1Char('.') + extension;
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path.chopped(suffix.size()) : path;
}

}  // namespace

std::optional<PdfEngine> PdfEngineNamed(const QString& name) {
  if (name == QLatin1String("velmor")) return PdfEngine::Velmor;
  if (name == QLatin1String("qt")) return PdfEngine::Qt;
  return std::nullopt;
}

std::optional<ExportFormat> ExportFormatNamed(const QString& name) {
  const QString n = name.toLower();
  if (n == QLatin1String("pdf")) return ExportFormat::Pdf;
  if (n == QLatin1String("svg")) return ExportFormat::Svg;
  if (n == QLatin1String("png")) return ExportFormat::Png;
  if (n == QLatin1String("txt")) return ExportFormat::Text;
  if (n == QLatin1String("json")) return ExportFormat::Json;
  return std::nullopt;
}

std::optional<ExportFormat> ExportFormatOfPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (dot < 0 || dot < slash) return std::nullopt;
  return ExportFormatNamed(path.mid(dot + 1));
}

QString ExtensionOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Pdf:
      return QStringLiteral("pdf");
    case ExportFormat::Svg:
      return QStringLiteral("svg");
    case ExportFormat::Png:
      return QStringLiteral("png");
    case ExportFormat::Text:
      return QStringLiteral("txt");
    case ExportFormat::Json:
      return QStringLiteral("json");
  }
  return {};
}

QStringList StalePages(const QString& path, ExportFormat format, int pageCount) {
  QStringList stale;
  if (format != ExportFormat::Svg && format != ExportFormat::Png) return stale;
  const QString extension = ExtensionOf(format);
  const QString stem = WithoutExtension(path, extension);
  for (int page = pageCount + 1;; ++page) {
    const QString file = QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(extension);
    if (!IsFile(file)) return stale;
    stale << file;
  }
}

QStringList ExportFiles(const QString& path, ExportFormat format, int pageCount) {
  if (format != ExportFormat::Svg && format != ExportFormat::Png) return {path};
  const QString extension = ExtensionOf(format);
  const QString stem = WithoutExtension(path, extension);
  QStringList files;
  for (int page = 1; page <= pageCount; ++page)
    files << QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(extension);
  return files;
}

namespace {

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
    const QRectF paper = writer.pageLayout().fullRectPixels(writer.resolution());
    const std::vector<CellPaint> cells = PlanTextCells(list);
    for (int page = 0; page < list.pageCount; ++page) {
      if (page > 0) writer.newPage();
      PaintReportPage(painter, list, cells, page, paper, fonts);
    }
    ok = painter.end();
  }
  return creationTime ? WithCreationDate(buffer.data(), *creationTime) : buffer.data();
}

QByteArray PngPageBytes(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                        QtFonts& fonts, bool& ok) {
  QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(kPngDotsPerMetre);
  image.setDotsPerMeterY(kPngDotsPerMetre);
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

bool WriteBytes(const QString& path, const QByteArray& bytes, bool made, const char* what,
                QString* error) {
  if (!made) {
    if (error) *error = Failure(path, QStringLiteral("could not make the %1").arg(what));
    return false;
  }
  return WriteFileSafely(path, View(bytes), error);
}

bool Add(OutputFiles& output, const QString& path, std::string_view bytes, QString* error) {
  if (output.Add(path, bytes)) return true;
  if (error) *error = output.Error();
  return false;
}

// The PDF's bytes; false when the engine could not make them.
bool MakePdf(const DisplayList& list, const QString& title, std::optional<std::time_t> creationTime,
             PdfEngine engine, QtFonts& fonts, std::string& pdf) {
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
               std::optional<std::time_t> creationTime, const QString& path, QString* error,
               PdfEngine engine, QtFonts& fonts) {
  std::string pdf;
  if (!MakePdf(list, title, creationTime, engine, fonts, pdf)) {
    if (error) *error = Failure(path, QStringLiteral("could not make the PDF"));
    return false;
  }
  return WriteFileSafely(path, pdf, error);
}

bool ExportSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& title, const QString& path, QString* error, QtFonts& fonts) {
  return WriteFileSafely(
      path, WriteSvgPage(list, cells, page, title.toStdString(), fonts.Shaper().Fonts()), error);
}

bool ExportPngPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& path, QString* error, QtFonts& fonts) {
  bool ok = false;
  const QByteArray png = PngPageBytes(list, cells, page, fonts, ok);
  return WriteBytes(path, png, ok, "PNG page", error);
}

QString ExportTitle(const CVELMORDoc& doc, const QString& projectFile) {
  const QString job = QString::fromStdString(doc.m_jobTitle);
  const QString file = QFileInfo(projectFile).fileName();
  return file.isEmpty() ? job : QStringLiteral("%1 (%2)").arg(job, file);
}

bool ExportReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                  const QString& path, QString* error, const QString& projectFile,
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
                 const QString& path, OutputFiles& output, QString* error,
                 const QString& projectFile, PdfEngine pdfEngine, QtFonts& fonts) {
  const QString title = ExportTitle(doc, projectFile);
  switch (format) {
    case ExportFormat::Pdf: {
      std::string pdf;
      if (!MakePdf(report.list, title,
                   report.pass.footerTimeUtc ? report.pass.footerTime : std::nullopt, pdfEngine,
                   fonts, pdf)) {
        if (error) *error = Failure(path, QStringLiteral("could not make the PDF"));
        return false;
      }
      return Add(output, path, pdf, error);
    }
    case ExportFormat::Text:
      return Add(output, path, ExportText(report.list), error);
    case ExportFormat::Json:
      return Add(output, path, ExportJson(doc, report.results, report.list.pageCount), error);
    case ExportFormat::Svg:
    case ExportFormat::Png: {
      // All pages or none: each page goes to a temporary file, and they
      // replace the old pages only once every one was written.
      const QStringList files = ExportFiles(path, format, report.list.pageCount);
      const std::vector<CellPaint> cells = PlanTextCells(report.list);
      for (int page = 0; page < files.size(); ++page) {
        if (format == ExportFormat::Svg) {
          const std::string svg =
              WriteSvgPage(report.list, cells, page, title.toStdString(), fonts.Shaper().Fonts());
          if (!Add(output, files[page], svg, error)) return false;
          continue;
        }
        bool ok = false;
        const QByteArray png = PngPageBytes(report.list, cells, page, fonts, ok);
        if (!ok) {
          if (error) *error = Failure(files[page], QStringLiteral("could not make the page"));
          return false;
        }
        if (!Add(output, files[page], View(png), error)) return false;
      }
      return true;
    }
  }
  return false;
}
