/*
 * Tests SaveProjectToPath and LoadProjectFromPath on real files in temporary folders. A save
 * writes exactly the bytes of WriteProjectFile, and a save over an existing file replaces it. A
 * failed save or load gives a one-line error that starts with the path, and leaves both the file
 * on disk and the project in memory as they were. A load refuses a fifo, a device, a folder or a
 * file over kMaxProjectFileBytes before reading it. A file that stops or breaks part-way still
 * loads, and ReadWarnings then names the line and value where reading stopped.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "io/ProjectFileIO.h"
#include "support/SmallDisk.h"

namespace {

// If the file cannot be opened this returns an empty array, so a missing file compares as empty
// instead of failing here.
QByteArray Contents(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT in a void helper returns only from Put, not from the calling test, so a failed open
// shows up through the test's later checks.
void Put(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
  file.write(bytes);
}

// Passing the size explicitly keeps any embedded NUL bytes.
QByteArray AsBytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

std::string FileIn(const QTemporaryDir& dir, const char* name) {
  return dir.filePath(name).toStdString();
}

// Differs from the default project in three fields, so a test can see whether a load overwrote the
// project or left it alone.
CVELMORDoc EditedProject() {
  CVELMORDoc doc;
  doc.m_jobTitle = "Õppehoone tala";
  doc.m_MEd = 612.5;
  doc.m_concreteClass = 6;
  return doc;
}

}  // namespace

TEST(ProjectFileIO, SavedProjectOpensAgainAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  const std::string path = FileIn(dir, "tala.vlm");
  const CVELMORDoc doc = EditedProject();

  std::string error;
  ASSERT_TRUE(SaveProjectToPath(path, doc, SaveForm::Save, &error)) << error;
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(doc, SaveForm::Save)));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tala.vlm"});

  CVELMORDoc read;
  ASSERT_TRUE(LoadProjectFromPath(path, read, &error)) << error;
  EXPECT_EQ(read.m_jobTitle, "Õppehoone tala");
  EXPECT_EQ(read.m_MEd, 612.5);
  EXPECT_EQ(read.m_concreteClass, 6);

  // Saving over it replaces it.
  ASSERT_TRUE(SaveProjectToPath(path, CVELMORDoc{}, SaveForm::SaveAs, &error));
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(CVELMORDoc{}, SaveForm::SaveAs)));
}

// Each case makes the save fail in a different way: a path component that is a file, a target that
// is a folder, and a folder without write permission.
TEST(ProjectFileIO, AFailedSaveReportsAndLeavesThePreviousFile) {
  QTemporaryDir dir;
  const QByteArray previous = "previous project\r\n";
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> prepare;
  } cases[] = {
      {"folder is a file", FileIn(dir, "plain/tala.vlm"),
       [&] { Put(FileIn(dir, "plain"), previous); }},
      {"target is a folder", FileIn(dir, "folder.vlm"),
       [&] { QDir(dir.path()).mkdir("folder.vlm"); }},
      {"read-only folder", FileIn(dir, "locked/tala.vlm"),
       [&] {
         QDir(dir.path()).mkdir("locked");
         Put(FileIn(dir, "locked/tala.vlm"), previous);
         // With only read and execute rights the folder can be searched and its file opened, but
         // no new entry can be created in it.
         QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Root ignores permission bits, so this case would not fail when the effective user id is 0.
    if (std::string_view(c.name) == "read-only folder" && geteuid() == 0) continue;  // root may
    c.prepare();
    std::string error;
    EXPECT_FALSE(SaveProjectToPath(c.path, EditedProject(), SaveForm::Save, &error));
    // The error has the form "path: reason", with a non-empty reason and no line break.
    EXPECT_TRUE(error.starts_with(c.path + ": ")) << error;
    EXPECT_GT(error.size(), c.path.size() + 2);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // After every case, the file that blocked the folder still holds its old bytes and the target
  // folder is still a folder.
  EXPECT_EQ(Contents(FileIn(dir, "plain")), previous);
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.vlm")).isDir());

  // A write that stops half-way, as on a full disk.
  const std::string path = FileIn(dir, "full.vlm");
  Put(path, previous);
  std::string error;
  {
    // The save runs while `limit` is in scope, which makes its write stop part-way, as on a full
    // disk.
    const FileSizeLimit limit(100);
    EXPECT_FALSE(SaveProjectToPath(path, EditedProject(), SaveForm::Save, &error));
  }
  EXPECT_TRUE(error.starts_with(path + ": ")) << error;
  EXPECT_EQ(Contents(path), previous);
  // QDir::Hidden is included here, so a leftover hidden temporary file named after the target
  // would also be listed.
  EXPECT_EQ(QDir(dir.path()).entryList({"full*"}, QDir::Files | QDir::Hidden),
            QStringList{"full.vlm"});
}

TEST(ProjectFileIO, AFailedLoadReportsAndLeavesTheProject) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("folder.vlm");
  for (const std::string& path : {FileIn(dir, "missing.vlm"), FileIn(dir, "folder.vlm")}) {
    CVELMORDoc doc = EditedProject();
    std::string error;
    EXPECT_FALSE(LoadProjectFromPath(path, doc, &error));
    EXPECT_TRUE(error.starts_with(path + ": ")) << error;
    // The project is compared through its written bytes, so any field a failed load changed would
    // show up.
    EXPECT_EQ(WriteProjectFile(doc, SaveForm::Save),
              WriteProjectFile(EditedProject(), SaveForm::Save));
  }
}

TEST(ProjectFileIO, AWindowsFileOpensWithItsLettersAndLineEnds) {
  CVELMORDoc doc;
  std::string error;
  // The fixture is a Windows file: Windows-1257 texts and CRLF line ends.
  const std::string path = VELMOR_FIXTURES "/estonian-cp1257.vlm";
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error)) << error;
  // After loading, the text holds UTF-8. Writing the project back reproduces the fixture's bytes,
  // so the writer encodes texts the same way the file had them.
  EXPECT_EQ(doc.m_calculatedBy, "Jüri Õunapuu");
  // The fixture is older than lines 43 to 46; they are written with the defaults.
  EXPECT_EQ(AsBytes(WriteProjectFile(doc, SaveForm::Save)),
            Contents(path) +
                "1.000000 0.800000 0.500000 3.400000 0.425000 0.400000 \r\n0.300000 50.000000 "
                "\r\n0.000000 0.000000 \r\n0.000000 0.000000 \r\n");
}

TEST(ProjectFileIO, WhatIsNoProjectFileIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const std::string fifo = FileIn(dir, "toru.vlm");
  // With no writer, opening the fifo for reading would block, so the refusal must come before any
  // open.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it would wait
  const std::string huge = FileIn(dir, "suur.vlm");
  {
    QFile file(QString::fromStdString(huge));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 << 30 is 2147483648 bytes. Resizing leaves the file sparse, so it takes almost no disk
    // space.
    ASSERT_TRUE(file.resize(qint64(2) << 30));  // 2 GiB, sparse
  }
  const std::string justOver = FileIn(dir, "ule.vlm");
  // One byte over the bound.
  Put(justOver, QByteArray(kMaxProjectFileBytes + 1, ' '));
  QDir(dir.path()).mkdir("kaust.vlm");
  const std::string folder = FileIn(dir, "kaust.vlm");

  for (const std::string& path : {fifo, huge, justOver, std::string("/dev/zero"), folder}) {
    SCOPED_TRACE(path);
    CVELMORDoc doc = EditedProject();
    std::string error;
    EXPECT_FALSE(LoadProjectFromPath(path, doc, &error));
    EXPECT_TRUE(error.starts_with(path + ": ")) << error;
    EXPECT_NE(error.find("1 MiB"), std::string::npos) << error;
    // Each refusal must leave the project exactly as it was.
    EXPECT_EQ(doc.m_MEd, 612.5);  // untouched
  }

  // The bound itself is allowed: 1 MiB of blanks is a (useless) project.
  const std::string atLimit = FileIn(dir, "piir.vlm");
  Put(atLimit, QByteArray(kMaxProjectFileBytes, ' '));
  CVELMORDoc doc;
  std::string error;
  ProjectReadStatus status;
  EXPECT_TRUE(LoadProjectFromPath(atLimit, doc, &error, &status)) << error;
  // A file at exactly the bound is accepted, but blanks hold no values, so the read is only
  // partial.
  EXPECT_TRUE(status.Partial());
}

TEST(ProjectFileIO, APartlyReadFileIsToldWithItsLineAndValue) {
  QTemporaryDir dir;
  std::string bytes = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
  bytes.replace(bytes.find("500.000000 500.000000"), 21, "500,5 500");  // line 7: M_Ed, V_Ed
  const std::string path = FileIn(dir, "koma %1.vlm");
  Put(path, AsBytes(bytes));

  CVELMORDoc doc = EditedProject();
  // A value that differs from both the default and EditedProject, so the test can see that it is
  // kept.
  doc.m_VEd = 77;
  std::string error;
  ProjectReadStatus status;
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status)) << error;
  EXPECT_EQ(doc.m_MEd, EditedProject().m_MEd);  // its line is not read: kept
  EXPECT_EQ(doc.m_VEd, 77);
  // 4 texts, 12 values on line 5, 7 on line 6.
  EXPECT_EQ(ReadWarnings(path, status),
            std::vector<std::string>{
                path + ": read only in part: line 7, value 1 is \"500,5\", not a number; "
                       "23 values were read, none from line 7 on: those keep the values "
                       "they had"});

  Put(path, "Jüri\r\nTala\r\n");
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status));
  EXPECT_EQ(ReadWarnings(path, status),
            std::vector<std::string>{path +
                                     ": read only in part: the file ends before line 3 (a text); 2 "
                                     "values were read, none from line 3 on: those keep the values "
                                     "they had"});
  // The path "-" is named as standard input in the warning.
  EXPECT_TRUE(ReadWarnings("-", status).at(0).starts_with("standard input: read only in pa"));

  // A whole file says nothing.
  Put(path, AsBytes(WriteProjectFile(CVELMORDoc{}, SaveForm::Save)));
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status));
  // A file read in full produces no warnings.
  EXPECT_TRUE(ReadWarnings(path, status).empty());
}
