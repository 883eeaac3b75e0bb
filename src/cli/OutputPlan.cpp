#include "cli/OutputPlan.h"

#include <sys/stat.h>

#include <set>

#include "cli/OutputCollisions.h"
#include "io/PathParts.h"
#include "io/ProjectFileIO.h"
#include "io/SafeOutput.h"
#include "io/ShownName.h"

namespace {

std::optional<OutputPlan> Refuse(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return std::nullopt;
}

// The file's name without its folder and its last extension: "a.b" of "dir/a.b.vlm".
std::string BaseName(const std::string& path) {
  const std::string_view name = FileNameOf(path);
  return std::string(name.substr(0, name.rfind('.')));
}

// `name` in `folder`, as the folder was named: "out/" and "out" give
// "out/name", "out//" keeps one of its two '/'.
std::string InFolder(std::string folder, const std::string& name) {
  if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// A report file in the folder for each project, named after the project.
std::optional<OutputPlan> IntoFolder(const CommandLine& line, const std::string& folder,
                                     std::string* error) {
  OutputPlan plan;
  plan.format = line.format.value_or(ExportFormat::Pdf);
  std::set<std::string> names;
  const std::vector<std::string> projects =
      line.projects.empty() ? std::vector<std::string>{std::string()} : line.projects;
  for (const std::string& project : projects) {
    // A new project, or one from standard input, has the name the desktop
    // program gives its first one.
    const std::string name =
        project.empty() || IsStandardInput(project) ? "VELMOR1" : BaseName(project);
    if (!names.insert(name).second)
      return Refuse(error,
                    "two projects named \"" + ShownPath(name) + "\" would write the same file");
    plan.files.push_back(InFolder(folder, name + "." + ExtensionOf(plan.format)));
  }
  return plan;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<OutputPlan> PlanOutputs(const CommandLine& line, std::string* error) {
  if (line.save && line.projects.size() > 1)
    return Refuse(error, "--save takes one project, not " + std::to_string(line.projects.size()));

  OutputPlan plan;
  if (!line.output) {
    // Without -o the report goes to standard output, unless the run only
    // saves or checks.
    plan.toStandardOutput = !line.save && !line.check;
    plan.format = line.format.value_or(ExportFormat::Text);
  } else if (*line.output == "-") {
    plan.toStandardOutput = true;
    plan.format = line.format.value_or(ExportFormat::Text);
  } else if (line.output->ends_with('/') || IsFolder(*line.output)) {
    std::optional<OutputPlan> folder = IntoFolder(line, *line.output, error);
    if (!folder) return folder;
    plan = *folder;
  } else if (line.projects.size() > 1) {
    return Refuse(error, "with several projects, -o names a folder: -o DIR/");
  } else {
    // A device or FIFO (/dev/stdout) without an extension takes the text.
    std::optional<ExportFormat> format =
        line.format ? line.format : ExportFormatOfPath(*line.output);
    if (!format && IsStreamTarget(*line.output)) format = ExportFormat::Text;
    if (!format)
      return Refuse(error, "-o " + ShownPath(*line.output) +
                               ": the extension names no format (.txt, .pdf, .svg, .png, .json); "
                               "use --format");
    plan.format = *format;
    // SVG and PNG write NAME-1.png, NAME-2.png …, which a device or FIFO
    // cannot stand for.
    if ((plan.format == ExportFormat::Svg || plan.format == ExportFormat::Png) &&
        IsStreamTarget(*line.output))
      return Refuse(error, "-o " + ShownPath(*line.output) +
                               ": SVG and PNG write one file per page; name a file or a folder");
    plan.files.push_back(*line.output);
  }

  if (plan.toStandardOutput && plan.format != ExportFormat::Text &&
      plan.format != ExportFormat::Json)
    return Refuse(error, "standard output takes only txt or json");
  if (plan.toStandardOutput && plan.format == ExportFormat::Json && line.projects.size() > 1)
    return Refuse(error, "standard output takes the JSON of one project; use -o DIR/");
  if (const std::optional<std::string> collision = FindOutputCollision(line, plan))
    return Refuse(error, *collision);
  return plan;
}
