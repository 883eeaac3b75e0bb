/*
 * Lists the settings files that QSettings would search and reads one file's bytes without Qt.
 * SettingsFiles puts the user folder's two files first, then the system folders' files,
 * application files before organisation files. ReadSettingsFile gives empty text for a file that
 * is missing, is not regular or fails to read, so a caller treats all of these alike.
 */
#include "io/SettingsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string UserFolder() {
  if (std::string folder = Environment("XDG_CONFIG_HOME"); !folder.empty()) return folder;
  const std::string home = Environment("HOME");
  if (home.empty()) return "//.config";
  // lexically_normal folds "." and ".." parts, so HOME=/home/a/./b gives /home/a/b/.config.
  return std::filesystem::path(home).lexically_normal().string() + "/.config";
}

// Empty entries stay: QSettings takes them as the root folder.
std::vector<std::string> SystemFolders() {
  const std::string dirs = Environment("XDG_CONFIG_DIRS");
  if (dirs.empty()) return {"/etc/xdg"};
  std::vector<std::string> folders;
  for (size_t start = 0;;) {
    const size_t colon = dirs.find(':', start);
    // While colon is npos, colon - start still takes the rest of the string. So "a::b" yields "a",
    // "" and "b".
    folders.push_back(dirs.substr(start, colon - start));
    if (colon == std::string::npos) return folders;
    start = colon + 1;
  }
}

}  // namespace

std::vector<std::string> SettingsFiles(std::string_view organisation,
                                       std::string_view application) {
  const std::string applicationFile =
      "/" + std::string(organisation) + "/" + std::string(application) + ".conf";
  const std::string organisationFile = "/" + std::string(organisation) + ".conf";
  const std::string user = UserFolder();
  std::vector<std::string> files{user + applicationFile, user + organisationFile};
  const std::vector<std::string> system = SystemFolders();
  for (const std::string& folder : system) files.push_back(folder + applicationFile);
  for (const std::string& folder : system) files.push_back(folder + organisationFile);
  return files;
}

std::string ReadSettingsFile(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting should the name be a FIFO; fstat then skips anything
  // that is not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {};
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buffer[1 << 14];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // A failed read returns nothing rather than part of the file.
      if (got < 0) bytes.clear();
      if (got <= 0) break;
      bytes.append(buffer, static_cast<size_t>(got));
    }
  }
  ::close(fd);
  return bytes;
}
