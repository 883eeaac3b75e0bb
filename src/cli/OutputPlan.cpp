#include "cli/OutputPlan.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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
    // A new project has the name the desktop program gives its first one.
    const QString name =
        project.isEmpty() ? QStringLiteral("VELMOR1") : QFileInfo(project).completeBaseName();
    if (names.contains(name))
      return Refuse(
          error, QStringLiteral("two projects named \"%1\" would write the same file").arg(name));
    names.insert(name);
    plan.files << QDir(folder).filePath(name + QLatin1Char('.') + ExtensionOf(plan.format));
  }
  return plan;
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
  } else if (line.output->endsWith(QLatin1Char('/')) || QFileInfo(*line.output).isDir()) {
    return IntoFolder(line, *line.output, error);
  } else if (line.projects.size() > 1) {
    return Refuse(error, QStringLiteral("with several projects, -o names a folder: -o DIR/"));
  } else {
    const std::optional<ExportFormat> format =
        line.format ? line.format : ExportFormatOfPath(*line.output);
    if (!format)
      return Refuse(error,
                    QStringLiteral("-o %1: the extension names no format (.txt, .pdf, .svg, .png, "
                                   ".json); use --format")
                        .arg(*line.output));
    plan.format = *format;
    plan.files << *line.output;
  }

  if (plan.toStandardOutput && plan.format != ExportFormat::Text &&
      plan.format != ExportFormat::Json)
    return Refuse(error, QStringLiteral("standard output takes only txt or json"));
  if (plan.toStandardOutput && plan.format == ExportFormat::Json && line.projects.size() > 1)
    return Refuse(error,
                  QStringLiteral("standard output takes the JSON of one project; use -o DIR/"));
  return plan;
}
