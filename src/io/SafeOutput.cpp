#include "io/SafeOutput.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "io/PathParts.h"
#include "io/ShownName.h"
#include "io/SystemText.h"
#include "io/Temporaries.h"

namespace {

// The standard output and error by their names in /dev and /proc: the open
// descriptor, or -1. Written to as they are, so `>> log` keeps appending.
int DescriptorNamed(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(folder)) continue;
    const std::string_view number = path.substr(folder.size());
    if (number.empty() || number.size() > 6 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return -1;
    return std::atoi(std::string(number).c_str());
  }
  return -1;
}

// Every byte or the system's reason; a write that stops short (a full disk)
// is tried again for the rest, which brings that reason.
bool WriteAll(int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), std::min<size_t>(bytes.size(), 1 << 30));
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (written == 0) {
      error = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The letters of a temporary's name need not be secret, only unlikely to be
// taken: the system's random bytes, or the clock and the process when the
// system gives none (O_EXCL still keeps two writers apart).
std::uint64_t RandomSeed() {
  std::uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) == sizeof seed) return seed;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
         std::hash<std::thread::id>{}(std::this_thread::get_id());
}

// A new, empty file beside `target` that no other process has opened, with
// the mode a new file gets (0666 less the umask); -1 with `error` set.
int CreateTemporary(const std::string& target, std::string& temporary, int& error) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 generator{RandomSeed()};
  std::uniform_int_distribution<int> letter(0, int(sizeof kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string letters;
    for (int i = 0; i < 6; ++i) letters += kLetters[letter(generator)];
    const std::string name = TemporaryName(target, letters);
    const int fd = CreateKnownTemporary(name);
    if (fd >= 0) {
      temporary = name;
      return fd;
    }
    if (errno != EEXIST) break;
  }
  error = errno;
  return -1;
}

// The file that a symbolic link pointing nowhere names, to be created there,
// so the link stays a link. Empty with `error` set when that file's folder is
// not there or the links run in a circle.
std::string WhereADanglingLinkPoints(std::string link, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (length < 0) {
      error = errno;
      return {};
    }
    std::string next(buffer, static_cast<size_t>(length));
    if (!next.starts_with('/')) next = FolderOf(link) + "/" + next;
    struct stat st {};
    if (::lstat(next.c_str(), &st) == 0) {
      if (!S_ISLNK(st.st_mode)) {  // it was made meanwhile
        error = EEXIST;
        return {};
      }
      link = next;
      continue;
    }
    if (errno != ENOENT) {
      error = errno;
      return {};
    }
    char* folder = ::realpath(FolderOf(next).c_str(), nullptr);
    if (!folder) {
      error = errno;
      return {};
    }
    const std::string target = std::string(folder) + "/" + std::string(FileNameOf(next));
    std::free(folder);
    return target;
  }
  error = ELOOP;
  return {};
}

// Why `target` could not be renamed over, found before anything is renamed
// so that a set of files goes in place all or none; empty when nothing
// stands in the way: a folder where only a file's owner may replace it, a
// file the system keeps from change, a file another file system is mounted on.
std::string ReplaceRefusal(const std::string& target, const struct stat& st) {
  struct stat folder {};
  if (::stat(FolderOf(target).c_str(), &folder) != 0) return SystemReason(errno);
  const uid_t user = ::geteuid();
  if ((folder.st_mode & S_ISVTX) && user != 0 && st.st_uid != user && folder.st_uid != user)
    return "belongs to another user in a folder where only a file's owner may replace it; it is "
           "left as it is";
  if (folder.st_dev != st.st_dev)
    return "has another file system mounted on it; it is left as it is";
  const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  if (fd >= 0) {
    int flags = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    if (kept) return "is marked immutable or append-only; it is left as it is";
  }
  return {};
}

bool CloseChecked(int fd, int& error) {
  if (::close(fd) == 0 || errno == EINTR) return true;
  error = errno;
  return false;
}

// Whether a file of this type is replaced (true) or written through (false);
// a reason in `refusal` when it is neither.
bool IsReplaced(const struct stat& st, std::string& refusal) {
  if (S_ISREG(st.st_mode)) return true;
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return false;
  refusal = S_ISDIR(st.st_mode)
                ? "is a folder, not a file"
                : "is not a regular file, a character device or a FIFO; it is left as it is";
  return false;
}

}  // namespace

OutputFiles::~OutputFiles() { RemoveTemporaries(); }

bool OutputFiles::Fail(const std::string& path, std::string_view reason) {
  m_error = ShownPath(path) + ": ";
  m_error += reason;
  m_failed = true;
  RemoveTemporaries();
  return false;
}

void OutputFiles::RemoveTemporaries() {
  for (Pending& file : m_pending)
    if (!file.temporary.empty()) {
      ::unlink(file.temporary.c_str());
      ForgetTemporary(file.temporary);
      file.temporary.clear();
    }
}

bool OutputFiles::Add(const std::string& path, std::string_view bytes) {
  const std::string& native = path;
  if (DescriptorNamed(native) >= 0) {
    m_pending.push_back({path, native, {}, std::string(bytes)});
    return true;
  }

  std::string target = native;
  struct stat st {};
  const bool exists = ::stat(native.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(path, SystemReason(errno));
  struct stat named {};
  if (!exists && ::lstat(native.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
    // Renamed over, the link would become a file of its own.
    int error = 0;
    target = WhereADanglingLinkPoints(native, error);
    if (target.empty()) return Fail(path, SystemReason(error));
  }
  if (exists) {
    std::string refusal;
    if (!IsReplaced(st, refusal)) {
      if (!refusal.empty()) return Fail(path, refusal);
      m_pending.push_back({path, native, {}, std::string(bytes)});
      return true;
    }
    // Written through, a file with other names would be left half written
    // by a failure; replaced, it would lose them. Neither is safe.
    if (st.st_nlink > 1)
      return Fail(path, "has " + std::to_string(st.st_nlink) +
                            " hard links; replacing it would part it from the others, so it is "
                            "left as it is");
    if (::access(native.c_str(), W_OK) != 0) return Fail(path, SystemReason(errno));
    // Through a symbolic link the file it points to is replaced, not the link.
    if (char* real = ::realpath(native.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    if (const std::string refusal = ReplaceRefusal(target, st); !refusal.empty())
      return Fail(path, refusal);
  }
  RemoveLeftTemporaries(target);

  int error = 0;
  std::string temporary;
  const int fd = CreateTemporary(target, temporary, error);
  if (fd < 0) return Fail(path, SystemReason(error));
  m_pending.push_back({path, target, temporary, {}});
  if (exists) {
    // The new file takes the old one's owner where the system allows that
    // (an administrator replacing a user's file), and its mode.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not ours to give away: the file stays the writer's.
    }
    (void)::fchmod(fd, st.st_mode & 0777);
  }
  // The final flush to the disk is where a full or failing disk may first
  // show; it is checked like every write, and so is the close.
  const bool written = WriteAll(fd, bytes, error) && (::fsync(fd) == 0 || (error = errno, false));
  const bool closed = CloseChecked(fd, error);
  if (!written || !closed) return Fail(path, SystemReason(error));
  return true;
}

bool OutputFiles::Commit(const std::vector<std::string>& stale) {
  if (m_failed) return false;
  std::set<std::string> folders;
  for (Pending& file : m_pending) {
    int error = 0;
    if (file.temporary.empty()) {
      // A device, FIFO or the standard output: written straight through.
      int fd = DescriptorNamed(file.target);
      const bool own = fd < 0;
      if (own) fd = ::open(file.target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) return Fail(file.path, SystemReason(errno));
      bool written = WriteAll(fd, file.bytes, error);
      int closeError = 0;
      if (own && !CloseChecked(fd, closeError) && written) {
        written = false;
        error = closeError;
      }
      if (!written) return Fail(file.path, SystemReason(error));
      continue;
    }
    if (::rename(file.temporary.c_str(), file.target.c_str()) != 0)
      return Fail(file.path, SystemReason(errno));
    ForgetTemporary(file.temporary);
    file.temporary.clear();
    folders.insert(FolderOf(file.target));
  }
  // The renames reach the disk with their folders.
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      (void)::fsync(fd);
      ::close(fd);
    }
  }
  for (const std::string& path : stale) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  m_pending.clear();
  return true;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string* error) {
  OutputFiles files;
  if (files.Add(path, bytes) && files.Commit()) return true;
  if (error) *error = files.Error();
  return false;
}

bool IsStreamTarget(const std::string& path) {
  if (DescriptorNamed(path) >= 0) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}
