// Running out of disk space for real: a small tmpfs mounted on a temporary
// folder, where the machine lets the tests mount one (root, or a container
// that allows it). Where it does not, callers stand in a file size limit
// (RLIMIT_FSIZE), which stops a write part-way as a full disk does.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <vector>

// Files cannot grow beyond `bytes` while this lives: a write stops half-way
// even for root, the way a full disk stops it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int);
};

class SmallDisk {
 public:
  explicit SmallDisk(unsigned long bytes) {
    if (!m_dir.isValid()) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    m_mounted = ::mount("velmor-small-disk", Native().c_str(), "tmpfs",
                        MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (m_mounted) ::umount2(Native().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return m_mounted; }
  QString Path() const { return m_dir.path(); }
  QString FilePath(const QString& name) const { return m_dir.filePath(name); }

  // Fills the disk with a file of its own until about `free` bytes are left.
  bool FillLeaving(unsigned long free) {
    struct statvfs fs {};
    if (::statvfs(Native().c_str(), &fs) != 0) return false;
    const unsigned long available = fs.f_bavail * fs.f_frsize;
    if (available <= free) return true;
    const std::string name = Native() + "/filler-" + std::to_string(m_fillers++);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'f');
    bool ok = true;
    for (unsigned long left = (available - free) / 4096 * 4096; left > 0 && ok; left -= 4096)
      ok = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    ::close(fd);
    return ok;
  }

 private:
  std::string Native() const { return m_dir.path().toStdString(); }

  QTemporaryDir m_dir;
  bool m_mounted = false;
  int m_fillers = 0;
};
