// Saves that are cut short from outside: the program killed in the middle of
// a save, and a folder the user may not write to even when the tests run as
// root. Either way the file on disk is a whole project, never a torn one.
// And the targets a save or an export may meet besides a plain file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "io/ProjectFileIO.h"
#include "io/SafeOutput.h"
#include "support/SmallDisk.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray AsBytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

CVELMORDoc ProjectWithTitle(std::string title) {
  CVELMORDoc doc;
  doc.m_jobTitle = std::move(title);
  return doc;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }
std::string Io(const QString& path) { return Native(path).toStdString(); }

mode_t TypeOf(const QString& path) {
  struct stat st {};
  return lstat(Native(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  return stat(Native(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// Runs `child` in a forked process and gives its exit status, or -1 when it
// did not exit normally.
template <class F>
int InChild(F child) {
  const pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SafeSaving, AProcessKilledWhileSavingLeavesAWholeProject) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tala.vlm");
  // Two projects of different lengths, so a torn file could not pass for either.
  const CVELMORDoc first = ProjectWithTitle("Lühike");
  const CVELMORDoc second = ProjectWithTitle(std::string(20000, 'x'));
  const QByteArray firstBytes = AsBytes(WriteProjectFile(first, SaveForm::Save));
  const QByteArray secondBytes = AsBytes(WriteProjectFile(second, SaveForm::Save));
  ASSERT_TRUE(SaveProjectToPath(Io(path), first, SaveForm::Save, nullptr));

  // The child saves the two projects in turn until it is killed, at a
  // different moment each round: whatever it was doing then, the file holds
  // one of the two whole projects.
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int n = 0;; ++n)
        SaveProjectToPath(Io(path), n % 2 ? second : first, SaveForm::Save, nullptr);
    }
    usleep(static_cast<useconds_t>(2000 + 700 * round));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    const QByteArray bytes = Contents(path);
    EXPECT_TRUE(bytes == firstBytes || bytes == secondBytes)
        << "round " << round << ": " << bytes.size() << " bytes";
  }

  // A save after the kills works, and what it leaves is the one project file
  // (a killed save may leave its temporary file behind, never a torn target).
  ASSERT_TRUE(SaveProjectToPath(Io(path), second, SaveForm::SaveAs, nullptr));
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(second, SaveForm::SaveAs)));
}

TEST(SafeSaving, AReadOnlyFolderRefusesTheSaveEvenForAnAdministratorsTestRun) {
  QTemporaryDir dir;
  const QByteArray previous = "previous project\r\n";
  const QString folder = dir.filePath("locked");
  const QString path = folder + "/tala.vlm";
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(previous);
  }
  const auto readAndSearch = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  QFile::setPermissions(dir.path(), readAndSearch | QFile::WriteOwner);
  QFile::setPermissions(folder, readAndSearch);
  QFile::setPermissions(path, readAndSearch | QFile::WriteOwner | QFile::WriteOther);

  // Root writes anywhere; an ordinary user stands in for it. Exit status 0:
  // the save failed and said where.
  const int status = InChild([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 2;
    std::string error;
    if (SaveProjectToPath(Io(path), CVELMORDoc{}, SaveForm::Save, &error)) return 1;
    return error.starts_with(Io(path) + ": ") ? 0 : 3;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Contents(path), previous);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"tala.vlm"});
  QFile::setPermissions(folder, readAndSearch | QFile::WriteOwner);
}

TEST(SafeSaving, AReplacedFileKeepsItsModeAndALinkedFileItsLink) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tala.vlm");
  Put(path, "old\n");
  ASSERT_EQ(chmod(Native(path).constData(), 0640), 0);
  const QString link = dir.filePath("viit.vlm");
  ASSERT_TRUE(QFile::link(path, link));

  std::string error;
  ASSERT_TRUE(WriteFileSafely(Io(path), "new\n", &error)) << error;
  EXPECT_EQ(Contents(path), "new\n");
  EXPECT_EQ(ModeOf(path), 0640u);

  // Through a symbolic link the file it points to is replaced; the link stays.
  ASSERT_TRUE(WriteFileSafely(Io(link), "newer\n", &error)) << error;
  EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
  EXPECT_EQ(Contents(path), "newer\n");
  EXPECT_EQ(ModeOf(path), 0640u);

  // A new file gets the mode any new file gets.
  const mode_t mask = umask(022);
  umask(mask);
  ASSERT_TRUE(WriteFileSafely(Io(dir.filePath("uus.txt")), "x", &error));
  EXPECT_EQ(ModeOf(dir.filePath("uus.txt")), 0666u & ~mask);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList({"tala.vlm", "uus.txt", "viit.vlm"}));
}

TEST(SafeSaving, TargetsThatAreNoPlainFileAreWrittenThroughOrRefused) {
  QTemporaryDir dir;
  std::string error;

  // A FIFO with a reader waiting: written through, still a FIFO.
  const QString fifo = dir.filePath("toru");
  ASSERT_EQ(mkfifo(Native(fifo).constData(), 0600), 0);
  const int reader = open(Native(fifo).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteFileSafely(Io(fifo), "through the FIFO", &error)) << error;
  char got[64] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 16);
  EXPECT_STREQ(got, "through the FIFO");
  close(reader);
  EXPECT_EQ(TypeOf(fifo), mode_t(S_IFIFO));

  // The standard output by its /dev/fd name: here, the write end of a pipe.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_TRUE(WriteFileSafely(Io(QStringLiteral("/dev/fd/%1").arg(ends[1])), "fd", &error))
      << error;
  close(ends[1]);
  EXPECT_EQ(read(ends[0], got, sizeof got), 2);
  close(ends[0]);

  // Refused, each left as it was: a file with a second name, a folder, a socket.
  const QString linked = dir.filePath("a.txt");
  Put(linked, "old");
  ASSERT_EQ(link(Native(linked).constData(), Native(dir.filePath("b.txt")).constData()), 0);
  QDir(dir.path()).mkdir("kaust");
  const QString socketPath = dir.filePath("pesa");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, Native(socketPath).constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    QString path;
    const char* reason;
  } refused[] = {
      {linked, "has 2 hard links"},
      {dir.filePath("kaust"), "is a folder"},
      {socketPath, "is not a regular file, a character device or a FIFO"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(WriteFileSafely(Io(c.path), "new", &error)) << c.path.toStdString();
    EXPECT_TRUE(error.starts_with(Io(c.path) + ": ")) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  close(sock);
  EXPECT_EQ(Contents(linked), "old");
  EXPECT_EQ(Contents(dir.filePath("b.txt")), "old");
  EXPECT_EQ(TypeOf(socketPath), mode_t(S_IFSOCK));
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"a.txt", "b.txt", "kaust", "pesa", "toru"}));

  // A device node of our own, as a save by root meets /dev/null: written
  // through and kept. Making one takes the right to do so.
  const QString null = dir.filePath("null");
  if (mknod(Native(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "no right to make a device node here";
  EXPECT_TRUE(SaveProjectToPath(Io(null), CVELMORDoc{}, SaveForm::Save, &error)) << error;
  EXPECT_EQ(TypeOf(null), mode_t(S_IFCHR));
  // One that fails every write (as /dev/full does) fails the save, with the reason.
  const QString full = dir.filePath("full");
  ASSERT_EQ(mknod(Native(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
  EXPECT_FALSE(SaveProjectToPath(Io(full), CVELMORDoc{}, SaveForm::Save, &error));
  EXPECT_EQ(error, Io(full) + ": " + strerror(ENOSPC));
  EXPECT_EQ(TypeOf(full), mode_t(S_IFCHR));
}

TEST(SafeSaving, ASetOfFilesIsWrittenAllOrNothing) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a-1.svg"), b = dir.filePath("a-2.svg");
  const QString stale = dir.filePath("a-3.svg");
  Put(a, "old 1");
  Put(b, "old 2");
  Put(stale, "old 3");
  {
    const FileSizeLimit limit(100);  // b's new bytes do not fit, as on a full disk
    OutputFiles files;
    EXPECT_TRUE(files.Add(Io(a), "new 1"));
    EXPECT_FALSE(files.Add(Io(b), std::string(1000, 'x')));
    EXPECT_TRUE(files.Error().starts_with(Io(b) + ": ")) << files.Error();
  }
  EXPECT_EQ(Contents(a), "old 1");
  EXPECT_EQ(Contents(b), "old 2");
  EXPECT_EQ(Contents(stale), "old 3");

  // A set dropped before its commit leaves nothing behind either.
  {
    OutputFiles files;
    EXPECT_TRUE(files.Add(Io(a), "new 1"));
  }
  EXPECT_EQ(Contents(a), "old 1");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

  OutputFiles files;
  EXPECT_TRUE(files.Add(Io(a), "new 1"));
  EXPECT_TRUE(files.Add(Io(b), "new 2"));
  EXPECT_TRUE(files.Commit({Io(stale)}));
  EXPECT_EQ(Contents(a), "new 1");
  EXPECT_EQ(Contents(b), "new 2");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"a-1.svg", "a-2.svg"}));
}

TEST(SafeSaving, ALinkToNoFileYetCreatesThatFileAndStaysALink) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("muu"));
  const QString link = dir.filePath("dl.txt");
  ASSERT_EQ(symlink("muu/out.txt", Native(link).constData()), 0);  // relative, to no file yet
  const QString chain = dir.filePath("kaks.txt");
  ASSERT_EQ(symlink("dl.txt", Native(chain).constData()), 0);  // a link to that link

  std::string error;
  ASSERT_TRUE(WriteFileSafely(Io(link), "report\n", &error)) << error;
  EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
  EXPECT_EQ(Contents(dir.filePath("muu/out.txt")), "report\n");

  ASSERT_EQ(unlink(Native(dir.filePath("muu/out.txt")).constData()), 0);
  ASSERT_TRUE(WriteFileSafely(Io(chain), "again\n", &error)) << error;
  EXPECT_EQ(TypeOf(chain), mode_t(S_IFLNK));
  EXPECT_EQ(TypeOf(link), mode_t(S_IFLNK));
  EXPECT_EQ(Contents(dir.filePath("muu/out.txt")), "again\n");

  // A link into a folder that is not there, or links in a circle: refused.
  const QString nowhere = dir.filePath("kuhugi.txt");
  ASSERT_EQ(symlink("puudub/out.txt", Native(nowhere).constData()), 0);
  const QString circle = dir.filePath("ring.txt");
  ASSERT_EQ(symlink("ring.txt", Native(circle).constData()), 0);
  for (const QString& path : {nowhere, circle}) {
    EXPECT_FALSE(WriteFileSafely(Io(path), "x", &error));
    EXPECT_TRUE(error.starts_with(Io(path) + ": ")) << error;
    EXPECT_EQ(TypeOf(path), mode_t(S_IFLNK));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList({"dl.txt", "kaks.txt", "kuhugi.txt", "ring.txt"}));
}

TEST(SafeSaving, APageThatCannotBeReplacedStopsTheSetBeforeAnyPageChanges) {
  // A shared folder where only a file's owner may replace it (mode 1777, as
  // /tmp): the user's pages 1, 2 and 4 and another user's page 3.
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  QTemporaryDir dir;
  ASSERT_EQ(chmod(Native(dir.path()).constData(), 01777), 0);
  QStringList pages;
  for (int page = 1; page <= 4; ++page) {
    pages << dir.filePath(QStringLiteral("r-%1.svg").arg(page));
    Put(pages.last(), QByteArray("old ") + QByteArray::number(page));
    ASSERT_EQ(chmod(Native(pages.last()).constData(), 0666), 0);
    if (page != 3) {
      ASSERT_EQ(chown(Native(pages.last()).constData(), 65534, 65534), 0);
    }
  }
  // Root replaces anything; an ordinary user stands in for it. Exit status 0:
  // the set failed on page 3 and said so.
  const int status = InChild([&] {
    if (geteuid() == 0 && setuid(65534) != 0) return 2;
    OutputFiles files;
    for (const QString& page : pages)
      if (!files.Add(Io(page), "new")) break;
    if (files.Commit()) return 1;
    return files.Error().starts_with(Io(pages[2]) + ": ") ? 0 : 3;
  });
  EXPECT_EQ(status, 0);
  for (int page = 1; page <= 4; ++page)
    EXPECT_EQ(Contents(pages[page - 1]), QByteArray("old ") + QByteArray::number(page));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(SafeSaving, TemporariesOfAKilledWriterGoWithTheNextWriteBesideThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tala.vlm");
  // A process that has ended, and this one, which still runs.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const QString left = dir.filePath(QStringLiteral(".tala.vlm.aB3xYz.%1~").arg(ended));
  const QString running = dir.filePath(QStringLiteral(".tala.vlm.aB3xYz.%1~").arg(getppid()));
  const QString other = dir.filePath(QStringLiteral(".muu.vlm.aB3xYz.%1~").arg(ended));
  for (const QString& file : {left, running, other}) Put(file, "half");

  std::string error;
  ASSERT_TRUE(WriteFileSafely(Io(path), "project\n", &error)) << error;
  EXPECT_FALSE(QFileInfo::exists(left));
  EXPECT_TRUE(QFileInfo::exists(running));  // a writer still at work
  EXPECT_TRUE(QFileInfo::exists(other));    // beside another target
}
