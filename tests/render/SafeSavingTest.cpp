// Saves that are cut short from outside: the program killed in the middle of
// a save, and a folder the user may not write to even when the tests run as
// root. Either way the file on disk is a whole project, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "render/ProjectFileIO.h"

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
  ASSERT_TRUE(SaveProjectToPath(path, first, SaveForm::Save, nullptr));

  // The child saves the two projects in turn until it is killed, at a
  // different moment each round: whatever it was doing then, the file holds
  // one of the two whole projects.
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int n = 0;; ++n)
        SaveProjectToPath(path, n % 2 ? second : first, SaveForm::Save, nullptr);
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
  ASSERT_TRUE(SaveProjectToPath(path, second, SaveForm::SaveAs, nullptr));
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
    QString error;
    if (SaveProjectToPath(path, CVELMORDoc{}, SaveForm::Save, &error)) return 1;
    return error.startsWith(path + ": ") ? 0 : 3;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Contents(path), previous);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"tala.vlm"});
  QFile::setPermissions(folder, readAndSearch | QFile::WriteOwner);
}
