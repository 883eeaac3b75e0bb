/*
 * Replaces this process with velmor-report-qt, taken from the folder of this program's own file as
 * /proc/self/exe names it. When that name cannot be read or execv fails, it prints the reason and
 * returns status 1.
 */
#include "cli/QtPainter.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/ExportRequest.h"
#include "io/ShownName.h"
#include "io/SystemText.h"

namespace {

constexpr char kQtPainter[] = "velmor-report-qt";

// This program's own file, links resolved; empty when the system does not tell.
std::string OwnPath() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink writes no terminating NUL and stops at the buffer's size, so a length that fills the
  // buffer may be cut short and is treated as unknown.
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
  path.resize(static_cast<size_t>(length));
  return path;
}

}  // namespace

int HandOverToQtPainter(char* argv[]) {
  const std::string self = OwnPath();
  if (self.empty()) {
    // errno is saved before Say, whose output calls may change it.
    const int error = errno;
    Say(std::string("cannot find this program's own folder to start ") + kQtPainter + ": " +
        SystemReason(error));
    return kFileError;
  }
  // rfind('/') + 1 keeps the folder's trailing '/'.
  const std::string painter = self.substr(0, self.rfind('/') + 1) + kQtPainter;
  argv[0] = const_cast<char*>(painter.c_str());
  ::execv(painter.c_str(), argv);
  const int error = errno;
  Say(NameAsText(painter) + ": cannot start it for this export: " + SystemReason(error));
  return kFileError;
}
