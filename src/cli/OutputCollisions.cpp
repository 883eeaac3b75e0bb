#include "cli/OutputCollisions.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <string>
#include <vector>

#include "io/NativePath.h"
#include "io/ProjectFileIO.h"

namespace {

// A file by its device and inode, which every name and link of it shares.
// Only regular files count: a terminal or a pipe may well be both the
// standard input and the standard output.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOfFile(int result, const struct stat& st) {
  if (result != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> IdOf(const std::string& native) {
  struct stat st {};
  return IdOfFile(::stat(native.c_str(), &st), st);
}

std::optional<FileId> IdOfDescriptor(int fd) {
  struct stat st {};
  return IdOfFile(::fstat(fd, &st), st);
}

struct Input {
  QString name;  // for the message
  FileId id;
};

std::vector<Input> InputsOf(const CommandLine& line) {
  std::vector<Input> inputs;
  for (const QString& project : line.projects) {
    const std::optional<FileId> id =
        IsStandardInput(project) ? IdOfDescriptor(STDIN_FILENO) : IdOf(NativePath(project));
    if (id)
      inputs.push_back(
          {IsStandardInput(project) ? QStringLiteral("on standard input") : ShownPath(project),
           *id});
  }
  return inputs;
}

// A paged export to `output` writes PREFIX<n>.ext, n = 1, 2 …; PREFIX is
// the name without its extension and a '-', with its folder.
QString PagePrefix(const QString& output, ExportFormat format) {
  return ExportFiles(output, format, 1).front().chopped(2 + ExtensionOf(format).size());
}

bool IsPage(std::string_view name, std::string_view prefix, std::string_view extension) {
  if (name.size() <= prefix.size() + extension.size() || !name.starts_with(prefix) ||
      !name.ends_with(extension))
    return false;
  const std::string_view number =
      name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
  return number.front() != '0' && number.find_first_not_of("0123456789") == number.npos;
}

std::string ExtensionPart(ExportFormat format) { return "." + ExtensionOf(format).toStdString(); }

// The files that are there now under the names a paged export to `output`
// may write, whatever their number.
std::vector<std::string> PageFilesThere(const QString& output, ExportFormat format) {
  const std::string prefix = NativePath(PagePrefix(output, format));
  const size_t slash = prefix.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : prefix.substr(0, slash + 1);
  const std::string namePrefix = prefix.substr(folder.size());
  std::vector<std::string> pages;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return pages;
  while (const dirent* entry = ::readdir(dir))
    if (IsPage(entry->d_name, namePrefix, ExtensionPart(format)))
      pages.push_back(folder + entry->d_name);
  ::closedir(dir);
  return pages;
}

bool IsPaged(ExportFormat format) {
  return format == ExportFormat::Svg || format == ExportFormat::Png;
}

// Every file on disk now that the report files to `outputs` would replace.
std::vector<FileId> ReportFilesThere(const QStringList& outputs, ExportFormat format) {
  std::vector<FileId> files;
  for (const QString& output : outputs) {
    const std::vector<std::string> names =
        IsPaged(format) ? PageFilesThere(output, format) : std::vector{NativePath(output)};
    for (const std::string& name : names)
      if (const std::optional<FileId> id = IdOf(name)) files.push_back(*id);
  }
  return files;
}

QString Absolute(const QString& path) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

}  // namespace

std::optional<QString> FindOutputCollision(const CommandLine& line, const OutputPlan& plan) {
  const std::vector<Input> inputs = InputsOf(line);
  const auto overwritten = [&](const std::vector<FileId>& files) -> std::optional<QString> {
    for (const FileId& file : files)
      for (const Input& input : inputs)
        if (input.id == file) return input.name;
    return std::nullopt;
  };
  for (const QString& output : plan.files)
    if (const std::optional<QString> input = overwritten(ReportFilesThere({output}, plan.format)))
      return QStringLiteral(
                 "-o %1: the report would overwrite the project %2; name another "
                 "output")
          .arg(ShownPath(output), *input);
  // Standard output sent into a project file: `>> p.vlm`, `1<> p.vlm`.
  if (plan.toStandardOutput)
    if (const std::optional<FileId> out = IdOfDescriptor(STDOUT_FILENO))
      if (const std::optional<QString> input = overwritten({*out}))
        return QStringLiteral(
                   "standard output is the project %1; the report would be written "
                   "into it")
            .arg(*input);

  // Saving onto the project read is what --save is for; onto a report file,
  // one of the two would be lost.
  if (!line.save) return std::nullopt;
  const std::optional<FileId> saved = IdOf(NativePath(*line.save));
  const std::string save = NativePath(Absolute(*line.save));
  for (const QString& output : plan.files) {
    bool same = IsPaged(plan.format)
                    ? IsPage(save, NativePath(Absolute(PagePrefix(output, plan.format))),
                             ExtensionPart(plan.format))
                    : save == NativePath(Absolute(output));
    for (const FileId& file : ReportFilesThere({output}, plan.format))
      same = same || (saved && file == *saved);
    if (same)
      return QStringLiteral("--save %1: the report (-o %2) would be written to the same file")
          .arg(ShownPath(*line.save), ShownPath(output));
  }
  return std::nullopt;
}
