#include "render/Export.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>
#include <vector>

#include "render/PagePainter.h"
#include "render/PdfMetadata.h"
#include "report/JsonExport.h"
#include "report/TextExport.h"

namespace {

constexpr int kPngWidth = 1240;   // A4's 210 mm at 150 dpi
constexpr int kPngHeight = 1754;  // A4's 297 mm at 150 dpi
constexpr int kPngDotsPerMetre = 5906;

QString Failure(const QString& path, const QString& reason) {
  return path + QStringLiteral(": ") + reason;
}

// Runs `write` on a temporary file next to `path` and renames it over `path`
// only when everything succeeded.
bool WriteThrough(const QString& path, const std::function<bool(QIODevice&)>& write,
                  QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = Failure(path, file.errorString());
    return false;
  }
  if (!write(file)) {
    file.cancelWriting();
    if (error)
      *error = Failure(path, file.error() != QFileDevice::NoError
                                 ? file.errorString()
                                 : QStringLiteral("could not write the file"));
    return false;
  }
  if (!file.commit()) {
    if (error) *error = Failure(path, file.errorString());
    return false;
  }
  return true;
}

QString WithoutExtension(const QString& path, const QString& extension) {
  const QString suffix = QLatin1Char('.') + extension;
  return path.endsWith(suffix, Qt::CaseInsensitive) ? path.chopped(suffix.size()) : path;
}

}  // namespace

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

QStringList ExportFiles(const QString& path, ExportFormat format, int pageCount) {
  if (format != ExportFormat::Svg && format != ExportFormat::Png) return {path};
  const QString extension = ExtensionOf(format);
  const QString stem = WithoutExtension(path, extension);
  QStringList files;
  for (int page = 1; page <= pageCount; ++page)
    files << QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(extension);
  return files;
}

bool WriteFileAtomically(const QString& path, const std::string& bytes, QString* error) {
  return WriteThrough(
      path,
      [&](QIODevice& file) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
      },
      error);
}

bool ExportPdf(const DisplayList& list, const QString& title,
               std::optional<std::time_t> creationTime, const QString& path, QString* error,
               PdfEngine engine) {
  if (engine == PdfEngine::Velmor)
    return WriteFileAtomically(
        path, WriteReportPdf(list, {title, QStringLiteral("VELMOR 1.0"), creationTime}), error);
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
    if (!painter.begin(&writer)) {
      if (error) *error = Failure(path, QStringLiteral("could not start the PDF"));
      return false;
    }
    const QRectF paper = writer.pageLayout().fullRectPixels(writer.resolution());
    const std::vector<CellPaint> cells = PlanTextCells(list);
    for (int page = 0; page < list.pageCount; ++page) {
      if (page > 0) writer.newPage();
      PaintReportPage(painter, list, cells, page, paper);
    }
    painter.end();
  }
  const QByteArray pdf =
      creationTime ? WithCreationDate(buffer.data(), *creationTime) : buffer.data();
  return WriteFileAtomically(path, pdf.toStdString(), error);
}

bool ExportSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& title, const QString& path, QString* error) {
  return WriteThrough(
      path,
      [&](QIODevice& file) {
        const QRectF area(0, 0, kReportPageWidth, kReportPageHeight);
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setTitle(title);
        generator.setDescription(QStringLiteral("VELMOR 1.0"));
        generator.setSize(area.size().toSize());
        generator.setViewBox(area);
        generator.setResolution(109);  // 900 units across A4's 210 mm
        QPainter painter;
        if (!painter.begin(&generator)) return false;
        painter.fillRect(area, Qt::white);
        PaintReportPage(painter, list, cells, page, area);
        return painter.end();
      },
      error);
}

bool ExportPngPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& path, QString* error) {
  QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(kPngDotsPerMetre);
  image.setDotsPerMeterY(kPngDotsPerMetre);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintReportPage(painter, list, cells, page, QRectF(image.rect()));
  }
  return WriteThrough(
      path, [&](QIODevice& file) { return image.save(&file, "PNG"); }, error);
}

QString ExportTitle(const CVELMORDoc& doc, const QString& projectFile) {
  const QString job = QString::fromStdString(doc.m_jobTitle);
  const QString file = QFileInfo(projectFile).fileName();
  return file.isEmpty() ? job : QStringLiteral("%1 (%2)").arg(job, file);
}

bool ExportReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                  const QString& path, QString* error, const QString& projectFile,
                  PdfEngine pdfEngine) {
  const QString title = ExportTitle(doc, projectFile);
  const QStringList files = ExportFiles(path, format, report.list.pageCount);
  switch (format) {
    case ExportFormat::Pdf:
      return ExportPdf(report.list, title,
                       report.pass.footerTimeUtc ? report.pass.footerTime : std::nullopt, path,
                       error, pdfEngine);
    case ExportFormat::Text:
      return WriteFileAtomically(path, ExportText(report.list), error);
    case ExportFormat::Json:
      return WriteFileAtomically(path, ExportJson(doc, report.pass), error);
    case ExportFormat::Svg:
    case ExportFormat::Png: {
      const std::vector<CellPaint> cells = PlanTextCells(report.list);
      for (int page = 0; page < files.size(); ++page) {
        const bool ok = format == ExportFormat::Svg
                            ? ExportSvgPage(report.list, cells, page, title, files[page], error)
                            : ExportPngPage(report.list, cells, page, files[page], error);
        if (!ok) {
          // The pages written so far would be a partial report.
          for (int written = 0; written < page; ++written) QFile::remove(files[written]);
          return false;
        }
      }
      return true;
    }
  }
  return false;
}
