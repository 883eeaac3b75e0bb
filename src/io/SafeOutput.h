// Writing output files so that a failure never leaves a broken one: every
// report format and the project file go through here.
//
// A regular file is written to a new file beside it, every write, the flush
// to the disk and the close checked, and renamed over it only then; the
// replaced file's mode (and, where allowed, owner) is kept. A file that could
// not be renamed over (another user's in a sticky folder, an immutable one,
// a mount point) is refused before anything is written. A symbolic link is
// followed, also one that points to no file yet: that file is created and
// the link stays. A character
// device (/dev/null), a FIFO and the standard output (/dev/stdout,
// /dev/stderr, /dev/fd/N) cannot be replaced and are written straight
// through. Any other target (a folder, a block device, a socket) is refused,
// and so is a file with more than one hard link: replacing it would quietly
// part it from its other names, and writing into it in place could leave it
// half written. Paths are the system's bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A set of files written all or nothing: Add writes each file's temporary,
// Commit renames them all once every one was written. A set that is not
// committed removes its temporaries and leaves every target as it was.
class OutputFiles {
 public:
  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles();

  // False on failure, with Error() naming the file and the system's reason.
  bool Add(const std::string& path, std::string_view bytes);
  // Puts every file in place, then removes `stale`: files of an earlier
  // output that this one supersedes (those that are not regular files stay).
  bool Commit(const std::vector<std::string>& stale = {});
  const std::string& Error() const { return m_error; }

 private:
  struct Pending {
    std::string path;       // as the caller named it, for messages
    std::string target;     // the file to replace, symbolic links resolved
    std::string temporary;  // empty: written straight through at Commit
    std::string bytes;      // only for a straight-through target
  };
  bool Fail(const std::string& path, std::string_view reason);
  void RemoveTemporaries();

  std::vector<Pending> m_pending;
  std::string m_error;
  bool m_failed = false;  // a set that failed once commits nothing
};

// One file through OutputFiles.
bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string* error);

// Whether `path` names a target that is written straight through (an
// existing character device or FIFO, or the standard output or error).
bool IsStreamTarget(const std::string& path);
