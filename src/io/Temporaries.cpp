#include "io/Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <string_view>

#include "io/PathParts.h"

namespace {

// ".NAME." with NAME short enough for the longest file name a folder takes.
std::string Prefix(const std::string& target) {
  return "." + std::string(FileNameOf(target).substr(0, 200)) + ".";
}

// The known temporaries in fixed slots, so that a signal handler reads them
// without a lock or the heap. Each slot's count is odd while its path is
// being written; the handler skips a slot whose count moved while it read.
struct Slot {
  std::atomic<unsigned> count{0};
  std::atomic<bool> used{false};
  char path[PATH_MAX]{};
};
constexpr int kSlots = 512;
constinit Slot g_slots[kSlots];

// Known before it exists, so that a signal at any moment finds it.
void RememberTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return;
  for (Slot& slot : g_slots) {
    bool expected = false;
    if (!slot.used.compare_exchange_strong(expected, true)) continue;
    slot.count.fetch_add(1);
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.count.fetch_add(1);
    return;
  }
  // All slots taken: the next run beside this target removes it if it is left.
}

void RemoveKnownTemporaries() {
  char path[PATH_MAX];
  for (Slot& slot : g_slots) {
    const unsigned before = slot.count.load();
    if (before % 2 != 0 || !slot.used.load()) continue;
    std::memcpy(path, slot.path, sizeof path);
    if (slot.count.load() != before) continue;
    path[sizeof path - 1] = '\0';
    ::unlink(path);
  }
}

// Set once a terminating signal has come: no temporary is created after it.
std::atomic<bool> g_ending{false};
// Threads between deciding to create a temporary and having it known.
std::atomic<int> g_creating{0};

// The other threads run on while the handler removes the known temporaries:
// it waits (a second at most) for those that are creating one, and no thread
// starts creating one once it has begun. The creating thread itself holds the
// signals back meanwhile, so the handler never waits on its own thread.
void WaitForCreations() {
  const timespec pause{0, 100'000};
  for (int i = 0; i < 10'000 && g_creating.load() > 0; ++i) ::nanosleep(&pause, nullptr);
}

void OnTerminatingSignal(int signal) {
  const int savedErrno = errno;
  g_ending.store(true);
  WaitForCreations();
  RemoveKnownTemporaries();
  errno = savedErrno;
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The writing process's id in a temporary's name: ".NAME.XXXXXX.PID~".
pid_t WriterOf(std::string_view entry, std::string_view prefix) {
  if (!entry.starts_with(prefix) || !entry.ends_with('~')) return 0;
  std::string_view rest = entry.substr(prefix.size(), entry.size() - prefix.size() - 1);
  if (rest.size() < 8 || rest[6] != '.') return 0;
  rest.remove_prefix(7);
  if (rest.empty() || rest.size() > 9 || rest.find_first_not_of("0123456789") != rest.npos)
    return 0;
  return static_cast<pid_t>(std::stol(std::string(rest)));
}

}  // namespace

std::string TemporaryName(const std::string& target, const std::string& letters) {
  return FolderOf(target) + "/" + Prefix(target) + letters + "." + std::to_string(::getpid()) + "~";
}

void ForgetTemporary(const std::string& path) {
  for (Slot& slot : g_slots) {
    if (!slot.used.load() || slot.count.load() % 2 != 0 || path != slot.path) continue;
    slot.count.fetch_add(1);
    slot.path[0] = '\0';
    slot.count.fetch_add(1);
    slot.used.store(false);
    return;
  }
}

int CreateKnownTemporary(const std::string& path) {
  sigset_t terminating, previous;
  sigemptyset(&terminating);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&terminating, signal);
  pthread_sigmask(SIG_BLOCK, &terminating, &previous);
  g_creating.fetch_add(1);
  int fd = -1;
  int error = EINTR;
  if (!g_ending.load()) {
    RememberTemporary(path);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    error = errno;
    if (fd < 0) ForgetTemporary(path);
  }
  g_creating.fetch_sub(1);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (fd < 0) errno = error;
  return fd;
}

void RemoveTemporariesOnSignals() {
  struct sigaction action {};
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void RemoveLeftTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = Prefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    // A process that runs, or one this user may not signal, is left alone.
    if (writer <= 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}
