#include "cli/OutputCollisions.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "io/PathParts.h"
#include "io/ProjectFileIO.h"
#include "io/ShownName.h"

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
  std::string name;  // for the message
  FileId id;
};

std::vector<Input> InputsOf(const CommandLine& line) {
  std::vector<Input> inputs;
  for (const std::string& project : line.projects) {
    const std::optional<FileId> id =
        IsStandardInput(project) ? IdOfDescriptor(STDIN_FILENO) : IdOf(project);
    if (id)
      inputs.push_back({IsStandardInput(project) ? "on standard input" : ShownPath(project), *id});
  }
  return inputs;
}

// A paged export to `output` writes PREFIX<n>.ext, n = 1, 2 …; PREFIX is
// the name without its extension and a '-', with its folder.
std::string PagePrefix(const std::string& output, ExportFormat format) {
  const std::string first = ExportFiles(output, format, 1).front();
  return first.substr(0, first.size() - 2 - ExtensionOf(format).size());
}

bool IsPage(std::string_view name, std::string_view prefix, std::string_view extension) {
  if (name.size() <= prefix.size() + extension.size() || !name.starts_with(prefix) ||
      !name.ends_with(extension))
    return false;
  const std::string_view number =
      name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
  return number.front() != '0' && number.find_first_not_of("0123456789") == number.npos;
}

std::string ExtensionPart(ExportFormat format) { return "." + ExtensionOf(format); }

// The files that are there now under the names a paged export to `output`
// may write, whatever their number.
std::vector<std::string> PageFilesThere(const std::string& output, ExportFormat format) {
  const std::string prefix = PagePrefix(output, format);
  // The folder as written, with its '/'; none for a name alone.
  const std::string namePrefix(FileNameOf(prefix));
  const std::string folder = prefix.substr(0, prefix.size() - namePrefix.size());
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

// Every file on disk now that the report files to `output` would replace.
std::vector<FileId> ReportFilesThere(const std::string& output, ExportFormat format) {
  std::vector<FileId> files;
  const std::vector<std::string> names =
      IsPaged(format) ? PageFilesThere(output, format) : std::vector{output};
  for (const std::string& name : names)
    if (const std::optional<FileId> id = IdOf(name)) files.push_back(*id);
  return files;
}

// The path from the root, with no "." or ".." and no doubled or trailing '/',
// worked out from the names alone.
std::string Absolute(const std::string& path) {
  std::string full = path;
  if (!path.starts_with('/')) {
    char* folder = ::getcwd(nullptr, 0);
    full = std::string(folder ? folder : "") + "/" + path;
    std::free(folder);
  }
  std::vector<std::string_view> names;
  for (size_t start = 0; start < full.size();) {
    const size_t slash = std::min(full.find('/', start), full.size());
    const std::string_view name = std::string_view(full).substr(start, slash - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = slash + 1;
  }
  std::string clean;
  for (const std::string_view name : names) clean += "/" + std::string(name);
  return clean.empty() ? "/" : clean;
}

}  // namespace

std::optional<std::string> FindOutputCollision(const CommandLine& line, const OutputPlan& plan) {
  const std::vector<Input> inputs = InputsOf(line);
  const auto overwritten = [&](const std::vector<FileId>& files) -> std::optional<std::string> {
    for (const FileId& file : files)
      for (const Input& input : inputs)
        if (input.id == file) return input.name;
    return std::nullopt;
  };
  for (const std::string& output : plan.files)
    if (const std::optional<std::string> input = overwritten(ReportFilesThere(output, plan.format)))
      return "-o " + ShownPath(output) + ": the report would overwrite the project " + *input +
             "; name another output";
  // Standard output sent into a project file: `>> p.vlm`, `1<> p.vlm`.
  if (plan.toStandardOutput)
    if (const std::optional<FileId> out = IdOfDescriptor(STDOUT_FILENO))
      if (const std::optional<std::string> input = overwritten({*out}))
        return "standard output is the project " + *input + "; the report would be written into it";

  // Saving onto the project read is what --save is for; onto a report file,
  // one of the two would be lost.
  if (!line.save) return std::nullopt;
  const std::optional<FileId> saved = IdOf(*line.save);
  const std::string save = Absolute(*line.save);
  for (const std::string& output : plan.files) {
    bool same = IsPaged(plan.format) ? IsPage(save, Absolute(PagePrefix(output, plan.format)),
                                              ExtensionPart(plan.format))
                                     : save == Absolute(output);
    for (const FileId& file : ReportFilesThere(output, plan.format))
      same = same || (saved && file == *saved);
    if (same)
      return "--save " + ShownPath(*line.save) + ": the report (-o " + ShownPath(output) +
             ") would be written to the same file";
  }
  return std::nullopt;
}
