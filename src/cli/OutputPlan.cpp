#include "cli/OutputPlan.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "cli/OutputCollisions.h"
#include "io/NativePath.h"
#include "io/ProjectFileIO.h"
#include "io/SafeOutput.h"

namespace {

std::optional<OutputPlan> Refuse(QString* error, const QString& reason) {
  if (error) *error = reason;
  return std::nullopt;
}

// A report file in the folder for each project, named after the project.
std::optional<OutputPlan> IntoFolder(const CommandLine& line, const QString& folder,
                                     QString* error) {
  OutputPlan plan;
  plan.format = line.format.value_or(ExportFormat::Pdf);
  QSet<QString> names;
  const QStringList projects = line.projects.isEmpty() ? QStringList{QString()} : line.projects;
  for (const QString& project : projects) {
    // A new project, or one from standard input, has the name the desktop
    // program gives its first one.
    const QString name = project.isEmpty() || IsStandardInput(project)
                             ? QStringLiteral("VELMOR1")
                             : QFileInfo(project).completeBaseName();
    if (names.contains(name))
      return Refuse(error, QStringLiteral("two projects named \"%1\" would write the same file")
                               .arg(ShownPath(name)));
    names.insert(name);
    plan.files << QDir(folder).filePath(name + QLatin1Char('.') + ExtensionOf(plan.format));
  }
  return plan;
}

bool IsFolder(const QString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<OutputPlan> PlanOutputs(const CommandLine& line, QString* error) {
  if (line.save && line.projects.size() > 1)
    return Refuse(error,
                  QStringLiteral("--save takes one project, not %1").arg(line.projects.size()));

  OutputPlan plan;
  if (!line.output) {
    // Without -o the report goes to standard output, unless the run only
    // saves or checks.
    plan.toStandardOutput = !line.save && !line.check;
    plan.format = line.format.value_or(ExportFormat::Text);
  } else if (*line.output == QLatin1String("-")) {
    plan.toStandardOutput = true;
    plan.format = line.format.value_or(ExportFormat::Text);
  } else if (line.output->endsWith(QLatin1Char('/')) || IsFolder(*line.output)) {
    std::optional<OutputPlan> folder = IntoFolder(line, *line.output, error);
    if (!folder) return folder;
    plan = *folder;
  } else if (line.projects.size() > 1) {
    return Refuse(error, QStringLiteral("with several projects, -o names a folder: -o DIR/"));
  } else {
    // A device or FIFO (/dev/stdout) without an extension takes the text.
    std::optional<ExportFormat> format =
        line.format ? line.format : ExportFormatOfPath(*line.output);
    if (!format && IsStreamTarget(*line.output)) format = ExportFormat::Text;
    if (!format)
      return Refuse(error,
                    QStringLiteral("-o %1: the extension names no format (.txt, .pdf, .svg, .png, "
                                   ".json); use --format")
                        .arg(ShownPath(*line.output)));
    plan.format = *format;
    // SVG and PNG write NAME-1.png, NAME-2.png …, which a device or FIFO
    // cannot stand for.
    if ((plan.format == ExportFormat::Svg || plan.format == ExportFormat::Png) &&
        IsStreamTarget(*line.output))
      return Refuse(error, QStringLiteral("-o %1: SVG and PNG write one file per page; name a "
                                          "file or a folder")
                               .arg(ShownPath(*line.output)));
    plan.files << *line.output;
  }

  if (plan.toStandardOutput && plan.format != ExportFormat::Text &&
      plan.format != ExportFormat::Json)
    return Refuse(error, QStringLiteral("standard output takes only txt or json"));
  if (plan.toStandardOutput && plan.format == ExportFormat::Json && line.projects.size() > 1)
    return Refuse(error,
                  QStringLiteral("standard output takes the JSON of one project; use -o DIR/"));
  if (const std::optional<QString> collision = FindOutputCollision(line, plan))
    return Refuse(error, *collision);
  return plan;
}
