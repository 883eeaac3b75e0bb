#include "io/ProjectFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "io/SafeOutput.h"
#include "io/ShownName.h"
#include "io/SystemText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The reason on one line: each run of blanks one space, none at the ends.
std::string OneLine(std::string_view reason) {
  std::string line;
  for (size_t i = 0; i < reason.size();) {
    if (!IsBlank(reason[i])) {
      line += reason[i++];
      continue;
    }
    while (i < reason.size() && IsBlank(reason[i])) ++i;
    if (!line.empty() && i < reason.size()) line += ' ';
  }
  return line;
}

bool Fail(std::string* error, std::string_view name, std::string_view reason) {
  if (error) *error = std::string(name) + ": " + OneLine(reason);
  return false;
}

std::string Limit() {
  return "the limit of a project file is 1 MiB (" + std::to_string(kMaxProjectFileBytes) +
         " bytes)";
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Up to kMaxProjectFileBytes + 1 bytes, so a longer input shows as such
// without more being read; false with `error` set on a read error.
bool ReadBounded(int fd, std::string& bytes, int& error) {
  bytes.clear();
  char buffer[1 << 16];
  while (bytes.size() <= static_cast<size_t>(kMaxProjectFileBytes)) {
    const size_t wanted =
        std::min(sizeof buffer, static_cast<size_t>(kMaxProjectFileBytes) + 1 - bytes.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

// The whole project file, refused before anything is read when it is not a
// regular file or is larger than the bound.
bool ReadProjectBytes(const std::string& path, std::string& bytes, std::string* error) {
  int readError = 0;
  if (IsStandardInput(path)) {
    const char* name = "standard input";
    if (!ReadBounded(STDIN_FILENO, bytes, readError))
      return Fail(error, name, "cannot read: " + SystemReason(readError));
    if (bytes.size() > static_cast<size_t>(kMaxProjectFileBytes))
      return Fail(error, name, "more than 1 MiB, no project; " + Limit());
    return true;
  }

  const std::string name = ShownPath(path);
  const char* native = path.c_str();
  // The type is looked at before the file is opened: opening a FIFO would
  // wait for a writer, and opening some devices does something.
  struct stat st {};
  if (::stat(native, &st) != 0) return Fail(error, name, "cannot open: " + SystemReason(errno));
  if (!S_ISREG(st.st_mode))
    return Fail(error, name,
                std::string("cannot open: ") + KindOf(st.st_mode) +
                    ", not a project file; a project is read from a regular file or from "
                    "standard input (-), and " +
                    Limit());
  // Without waiting, should the name have become a FIFO meanwhile.
  const int fd = ::open(native, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Fail(error, name, "cannot open: " + SystemReason(errno));
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) {
    ::close(fd);
    return Fail(error, name, "cannot open: not a regular file; " + Limit());
  }
  if (st.st_size > kMaxProjectFileBytes) {
    ::close(fd);
    return Fail(
        error, name,
        "too large for a project file: " + std::to_string(st.st_size) + " bytes; " + Limit());
  }
  ok = ReadBounded(fd, bytes, readError);
  ::close(fd);
  if (!ok) return Fail(error, name, "cannot read: " + SystemReason(readError));
  if (bytes.size() > static_cast<size_t>(kMaxProjectFileBytes))  // it grew while read
    return Fail(error, name, "too large for a project file; " + Limit());
  return true;
}

// Where and why a read stopped, and what became of the values.
std::string PartialRead(const ProjectReadStatus& status) {
  const std::string line = std::to_string(status.stopLine);
  const std::string value = std::to_string(status.stopValue);
  const std::string read = status.valuesRead == 1
                               ? "1 value was read"
                               : std::to_string(status.valuesRead) + " values were read";
  const std::string rest =
      "; " + read + ", none from line " + line + " on: those keep the values they had";
  switch (status.stop) {
    case ReadStop::None:
      break;
    case ReadStop::FileEnds:
      return "the file ends before line " + line + (status.stopLine <= 4 ? " (a text)" : "") + rest;
    case ReadStop::LineEnds:
      return "line " + line + " ends before its value " + value + rest;
    case ReadStop::NotANumber:
      return "line " + line + ", value " + value + " is \"" + status.found + "\", not a number" +
             rest;
    case ReadStop::MoreOnLine:
      return "line " + line + " holds \"" + status.found + "\" after its " +
             std::to_string(status.stopValue - 1) + " values" + rest;
    case ReadStop::MoreLines:
      return "line " + line + " holds \"" + status.found +
             "\" after the last line of a project; saving would drop it";
  }
  return {};
}

}  // namespace

bool LoadProjectFromPath(const std::string& path, CVELMORDoc& doc, std::string* error,
                         ProjectReadStatus* status) {
  // The whole file is in memory before the project is touched, so a failed
  // read leaves the project as it was.
  std::string bytes;
  if (!ReadProjectBytes(path, bytes, error)) return false;
  const ProjectReadStatus read = ReadProjectFile(bytes, doc);
  if (status) *status = read;
  return true;
}

std::vector<std::string> ReadWarnings(const std::string& path, const ProjectReadStatus& status) {
  const std::string name = IsStandardInput(path) ? "standard input" : ShownPath(path);
  std::vector<std::string> warnings;
  for (const ProjectReadStatus::CutText& cut : status.cutTexts)
    warnings.push_back(name + ": line " + std::to_string(cut.line) + ": the text has " +
                       std::to_string(cut.characters) + " characters; only the first " +
                       std::to_string(kMaxTextCharacters) + " are kept");
  if (status.Partial()) warnings.push_back(name + ": read only in part: " + PartialRead(status));
  return warnings;
}

bool SaveProjectToPath(const std::string& path, const CVELMORDoc& doc, SaveForm form,
                       std::string* error) {
  return WriteFileSafely(path, WriteProjectFile(doc, form), error);
}
