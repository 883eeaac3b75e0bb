#include "export/ExportFormat.h"

#include <sys/stat.h>

#include <QFileInfo>

#include "io/NativePath.h"

namespace {

bool IsFile(const QString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

bool PaintedByQt(ExportFormat format, PdfEngine engine) {
  return format == ExportFormat::Png || (format == ExportFormat::Pdf && engine == PdfEngine::Qt);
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

QString ExportTitle(const CVELMORDoc& doc, const QString& projectFile) {
  const QString job = QString::fromStdString(doc.m_jobTitle);
  const QString file = QFileInfo(projectFile).fileName();
  return file.isEmpty() ? job : QStringLiteral("%1 (%2)").arg(job, file);
}
