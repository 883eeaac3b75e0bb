/*
 * Names the export formats and works out which files an export writes. ExportFormatNamed and
 * ExportFormatOfPath match extensions in any ASCII letter case against ExtensionOf. The paged
 * formats (SVG, PNG) write stem-N.ext per page, with Stem dropping the format's own extension.
 * ExportFiles lists pages 1 to pageCount, and StalePages probes the numbers above pageCount with
 * stat until one is missing, so that RunExports can remove what a longer earlier export left.
 */
#include "export/ExportFormat.h"

#include <sys/stat.h>

#include "io/PathParts.h"
#include "io/ShownName.h"

namespace {

// stat follows links; a missing path, a directory or any other kind of file counts as absent.
bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `text` is lowered, so `lower` must already be lowercase: "SvG" matches "svg".
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (Lower(text[i]) != lower[i]) return false;
  return true;
}

// The path without the format's own extension, in any letter case, when it has it.
std::string Stem(const std::string& path, const std::string& extension) {
  // E.g. "Report.SVG" with "svg" gives "Report"; "a.out" stays as it is, and so does a bare "svg",
  // which is shorter than ".svg".
  const std::string suffix = "." + extension;
  if (path.size() >= suffix.size() &&
      EqualsIgnoringCase(std::string_view(path).substr(path.size() - suffix.size()), suffix))
    return path.substr(0, path.size() - suffix.size());
  return path;
}

bool IsPaged(ExportFormat format) {
  return format == ExportFormat::Svg || format == ExportFormat::Png;
}

std::string PageFile(const std::string& stem, int page, const std::string& extension) {
  return stem + "-" + std::to_string(page) + "." + extension;
}

}  // namespace

std::optional<PdfEngine> PdfEngineNamed(std::string_view name) {
  if (name == "velmor") return PdfEngine::Velmor;
  if (name == "qt") return PdfEngine::Qt;
  return std::nullopt;
}

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  for (const ExportFormat format : {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Png,
                                    ExportFormat::Text, ExportFormat::Json})
    if (EqualsIgnoringCase(name, ExtensionOf(format))) return format;
  return std::nullopt;
}

std::optional<ExportFormat> ExportFormatOfPath(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  // Only the last dot counts: "a.tar.json" is JSON, and a name with no dot has no format.
  const size_t dot = name.rfind('.');
  if (dot == name.npos) return std::nullopt;
  return ExportFormatNamed(name.substr(dot + 1));
}

std::string ExtensionOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Pdf:
      return "pdf";
    case ExportFormat::Svg:
      return "svg";
    case ExportFormat::Png:
      return "png";
    case ExportFormat::Text:
      return "txt";
    case ExportFormat::Json:
      return "json";
  }
  // Reached only with a value outside the enum.
  return {};
}

bool PaintedByQt(ExportFormat format, PdfEngine engine) {
  return format == ExportFormat::Png || (format == ExportFormat::Pdf && engine == PdfEngine::Qt);
}

std::vector<std::string> StalePages(const std::string& path, ExportFormat format, int pageCount) {
  std::vector<std::string> stale;
  if (!IsPaged(format)) return stale;
  const std::string extension = ExtensionOf(format);
  const std::string stem = Stem(path, extension);
  // Stops at the first missing number: with pageCount 2 and a-3, a-4 and a-6 present, it gives a-3
  // and a-4 and leaves a-6.
  for (int page = pageCount + 1;; ++page) {
    std::string file = PageFile(stem, page, extension);
    if (!IsFile(file)) return stale;
    stale.push_back(std::move(file));
  }
}

std::vector<std::string> ExportFiles(const std::string& path, ExportFormat format, int pageCount) {
  // Single-file formats get `path` whatever pageCount is; a paged export of zero pages gets an
  // empty list.
  if (!IsPaged(format)) return {path};
  const std::string extension = ExtensionOf(format);
  const std::string stem = Stem(path, extension);
  std::vector<std::string> files;
  for (int page = 1; page <= pageCount; ++page) files.push_back(PageFile(stem, page, extension));
  return files;
}

std::string ExportTitle(const CVELMORDoc& doc, const std::string& projectFile) {
  const std::string file = NameAsText(FileNameOf(projectFile));
  return file.empty() ? doc.m_jobTitle : doc.m_jobTitle + " (" + file + ")";
}
