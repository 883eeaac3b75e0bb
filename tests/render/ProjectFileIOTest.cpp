/*
 * Saves and opens project files through the path-level functions and checks what the disk holds
 * afterwards. A save must write exactly the bytes WriteProjectFile produces and leave no other
 * file in the folder. A failed save returns false with a one-line error that starts with the path,
 * and it leaves the earlier file untouched. The failing cases are a folder that is a file, a
 * target that is a folder, a read-only folder and a write cut short by a size limit. A failed load
 * leaves the document as it was, and a Windows-1257 fixture with CRLF line ends loads and writes
 * back byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "render/ProjectFileIO.h"

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  // An unreadable path gives an empty array, so a later comparison fails instead of the helper.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // An ASSERT in a void helper returns only from the helper; the calling test carries on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QByteArray AsBytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

CVELMORDoc EditedProject() {
  CVELMORDoc doc;
  doc.m_jobTitle = "Õppehoone tala";
  doc.m_MEd = 612.5;
  doc.m_concreteClass = 6;
  return doc;
}

// Files cannot grow beyond `bytes` while this lives: a write stops half-way
// even for root, the way a full disk stops it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    // SIGXFSZ is ignored before the limit drops, so a write past the limit fails with an error
    // instead of ending the test process. Only the soft limit changes; the hard one is kept from
    // m_old.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Restores the limit and then the handler, the reverse of the order in which they were set.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int);
};

}  // namespace

TEST(ProjectFileIO, SavedProjectOpensAgainAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tala.vlm");
  const CVELMORDoc doc = EditedProject();

  QString error;
  ASSERT_TRUE(SaveProjectToPath(path, doc, SaveForm::Save, &error)) << error.toStdString();
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(doc, SaveForm::Save)));
  // Only the project file remains, so nothing written on the way may be left in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tala.vlm"});

  CVELMORDoc read;
  ASSERT_TRUE(LoadProjectFromPath(path, read, &error)) << error.toStdString();
  EXPECT_EQ(read.m_jobTitle, "Õppehoone tala");
  EXPECT_EQ(read.m_MEd, 612.5);
  EXPECT_EQ(read.m_concreteClass, 6);

  // Saving over it replaces it.
  ASSERT_TRUE(SaveProjectToPath(path, CVELMORDoc{}, SaveForm::SaveAs, &error));
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(CVELMORDoc{}, SaveForm::SaveAs)));
}

TEST(ProjectFileIO, AFailedSaveReportsAndLeavesThePreviousFile) {
  QTemporaryDir dir;
  const QByteArray previous = "previous project\r\n";
  struct Case {
    const char* name;
    QString path;
    std::function<void()> prepare;
  } cases[] = {
      {"folder is a file", dir.filePath("plain/tala.vlm"),
       [&] { Put(dir.filePath("plain"), previous); }},
      {"target is a folder", dir.filePath("folder.vlm"),
       [&] { QDir(dir.path()).mkdir("folder.vlm"); }},
      {"read-only folder", dir.filePath("locked/tala.vlm"),
       [&] {
         QDir(dir.path()).mkdir("locked");
         Put(dir.filePath("locked/tala.vlm"), previous);
         QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Root is not held back by folder permissions, so this case could succeed and is skipped.
    if (std::string_view(c.name) == "read-only folder" && geteuid() == 0) continue;  // root may
    c.prepare();
    QString error;
    EXPECT_FALSE(SaveProjectToPath(c.path, EditedProject(), SaveForm::Save, &error));
    EXPECT_TRUE(error.startsWith(c.path + ": ")) << error.toStdString();
    // The message has text after the "path: " prefix, and it stays on one line.
    EXPECT_GT(error.size(), c.path.size() + 2);
    EXPECT_FALSE(error.contains('\n'));
  }
  EXPECT_EQ(Contents(dir.filePath("plain")), previous);
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.vlm")).isDir());

  // A write that stops half-way, as on a full disk.
  const QString path = dir.filePath("full.vlm");
  // Written before the limit is set, so the 18-byte previous file fits; the save of the edited
  // project is expected to need more than 100 bytes.
  Put(path, previous);
  QString error;
  {
    const FileSizeLimit limit(100);
    EXPECT_FALSE(SaveProjectToPath(path, EditedProject(), SaveForm::Save, &error));
  }
  EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
  EXPECT_EQ(Contents(path), previous);
  // Hidden files are listed too, so no partly written file whose name begins with "full" may
  // remain.
  EXPECT_EQ(QDir(dir.path()).entryList({"full*"}, QDir::Files | QDir::Hidden),
            QStringList{"full.vlm"});
}

TEST(ProjectFileIO, AFailedLoadReportsAndLeavesTheProject) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("folder.vlm");
  for (const QString& path : {dir.filePath("missing.vlm"), dir.filePath("folder.vlm")}) {
    CVELMORDoc doc = EditedProject();
    QString error;
    EXPECT_FALSE(LoadProjectFromPath(path, doc, &error));
    EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
    // Comparing serializations checks every saved field of the document at once.
    EXPECT_EQ(WriteProjectFile(doc, SaveForm::Save),
              WriteProjectFile(EditedProject(), SaveForm::Save));
  }
}

TEST(ProjectFileIO, AWindowsFileOpensWithItsLettersAndLineEnds) {
  CVELMORDoc doc;
  QString error;
  const QString path = QStringLiteral(VELMOR_FIXTURES "/estonian-cp1257.vlm");
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error)) << error.toStdString();
  EXPECT_EQ(doc.m_calculatedBy, "Jüri Õunapuu");
  // The fixture is older than lines 43 and 44; they are written with the defaults.
  EXPECT_EQ(
      AsBytes(WriteProjectFile(doc, SaveForm::Save)),
      Contents(path) +
          "1.000000 0.800000 0.500000 3.400000 0.425000 0.400000 \r\n0.300000 50.000000 \r\n");
}
