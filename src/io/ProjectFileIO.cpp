#include "io/ProjectFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "io/NativePath.h"
#include "io/SafeOutput.h"

namespace {

bool Fail(QString* error, const QString& path, const QString& reason) {
  if (error) *error = QStringLiteral("%1: %2").arg(ShownPath(path), reason.simplified());
  return false;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString Limit() {
  return QStringLiteral("the limit of a project file is 1 MiB (%1 bytes)")
      .arg(kMaxProjectFileBytes);
}

QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
  if (S_ISCHR(mode)) return QStringLiteral("a character device");
  if (S_ISBLK(mode)) return QStringLiteral("a block device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("not a regular file");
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
bool ReadProjectBytes(const QString& path, std::string& bytes, QString* error) {
  int readError = 0;
  if (IsStandardInput(path)) {
    const QString name = QStringLiteral("standard input");
    if (!ReadBounded(STDIN_FILENO, bytes, readError))
      return Fail(error, name, QStringLiteral("cannot read: ") + SystemReason(readError));
    if (bytes.size() > static_cast<size_t>(kMaxProjectFileBytes))
      return Fail(error, name, QStringLiteral("more than 1 MiB, no project; ") + Limit());
    return true;
  }

  const std::string nativePath = NativePath(path);
  const char* native = nativePath.c_str();
  // The type is looked at before the file is opened: opening a FIFO would
  // wait for a writer, and opening some devices does something.
  struct stat st {};
  if (::stat(native, &st) != 0)
    return Fail(error, path, QStringLiteral("cannot open: ") + SystemReason(errno));
  if (!S_ISREG(st.st_mode))
    return Fail(error, path,
                QStringLiteral("cannot open: %1, not a project file; a project is read from a "
                               "regular file or from standard input (-), and %2")
                    .arg(KindOf(st.st_mode), Limit()));
  // Without waiting, should the name have become a FIFO meanwhile.
  const int fd = ::open(native, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Fail(error, path, QStringLiteral("cannot open: ") + SystemReason(errno));
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) {
    ::close(fd);
    return Fail(error, path, QStringLiteral("cannot open: not a regular file; ") + Limit());
  }
  if (st.st_size > kMaxProjectFileBytes) {
    ::close(fd);
    return Fail(error, path,
                QStringLiteral("too large for a project file: %1 bytes; %2")
                    .arg(qint64(st.st_size))
                    .arg(Limit()));
  }
  ok = ReadBounded(fd, bytes, readError);
  ::close(fd);
  if (!ok) return Fail(error, path, QStringLiteral("cannot read: ") + SystemReason(readError));
  if (bytes.size() > static_cast<size_t>(kMaxProjectFileBytes))  // it grew while read
    return Fail(error, path, QStringLiteral("too large for a project file; ") + Limit());
  return true;
}

QString Found(const ProjectReadStatus& status) {
  return QString::fromUtf8(status.found.data(), qsizetype(status.found.size()));
}

// Where and why a read stopped, and what became of the values.
QString PartialRead(const ProjectReadStatus& status) {
  const QString line = QString::number(status.stopLine);
  const QString value = QString::number(status.stopValue);
  const QString read = status.valuesRead == 1
                           ? QStringLiteral("1 value was read")
                           : QStringLiteral("%1 values were read").arg(status.valuesRead);
  const QString rest =
      QStringLiteral("; %1, none from line %2 on: those keep the values they had").arg(read, line);
  // One arg() for all, so a '%' in what the file holds stays as it is.
  switch (status.stop) {
    case ReadStop::None:
      break;
    case ReadStop::FileEnds:
      return QStringLiteral("the file ends before line %1%2")
                 .arg(line, status.stopLine <= 4 ? QStringLiteral(" (a text)") : QString()) +
             rest;
    case ReadStop::LineEnds:
      return QStringLiteral("line %1 ends before its value %2").arg(line, value) + rest;
    case ReadStop::NotANumber:
      return QStringLiteral("line %1, value %2 is \"%3\", not a number")
                 .arg(line, value, Found(status)) +
             rest;
    case ReadStop::MoreOnLine:
      return QStringLiteral("line %1 holds \"%3\" after its %2 values")
                 .arg(line, QString::number(status.stopValue - 1), Found(status)) +
             rest;
    case ReadStop::MoreLines:
      return QStringLiteral(
                 "line %1 holds \"%2\" after the last line of a project; "
                 "saving would drop it")
          .arg(line, Found(status));
  }
  return {};
}

}  // namespace

bool LoadProjectFromPath(const QString& path, CVELMORDoc& doc, QString* error,
                         ProjectReadStatus* status) {
  // The whole file is in memory before the project is touched, so a failed
  // read leaves the project as it was.
  std::string bytes;
  if (!ReadProjectBytes(path, bytes, error)) return false;
  const ProjectReadStatus read = ReadProjectFile(bytes, doc);
  if (status) *status = read;
  return true;
}

QStringList ReadWarnings(const QString& path, const ProjectReadStatus& status) {
  const QString name = IsStandardInput(path) ? QStringLiteral("standard input") : ShownPath(path);
  QStringList warnings;
  for (const ProjectReadStatus::CutText& cut : status.cutTexts)
    // One arg() for all, so a '%' in the file's name stays as it is.
    warnings << QStringLiteral(
                    "%1: line %2: the text has %3 characters; only the first %4 are kept")
                    .arg(name, QString::number(cut.line), QString::number(cut.characters),
                         QString::number(kMaxTextCharacters));
  if (status.Partial())
    warnings << QStringLiteral("%1: read only in part: %2").arg(name, PartialRead(status));
  return warnings;
}

bool SaveProjectToPath(const QString& path, const CVELMORDoc& doc, SaveForm form, QString* error) {
  return WriteFileSafely(path, WriteProjectFile(doc, form), error);
}
