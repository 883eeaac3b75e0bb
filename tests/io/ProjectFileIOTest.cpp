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

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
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

}  // namespace

TEST(ProjectFileIO, SavedProjectOpensAgainAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tala.vlm");
  const CVELMORDoc doc = EditedProject();

  QString error;
  ASSERT_TRUE(SaveProjectToPath(path, doc, SaveForm::Save, &error)) << error.toStdString();
  EXPECT_EQ(Contents(path), AsBytes(WriteProjectFile(doc, SaveForm::Save)));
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
    if (std::string_view(c.name) == "read-only folder" && geteuid() == 0) continue;  // root may
    c.prepare();
    QString error;
    EXPECT_FALSE(SaveProjectToPath(c.path, EditedProject(), SaveForm::Save, &error));
    EXPECT_TRUE(error.startsWith(c.path + ": ")) << error.toStdString();
    EXPECT_GT(error.size(), c.path.size() + 2);
    EXPECT_FALSE(error.contains('\n'));
  }
  EXPECT_EQ(Contents(dir.filePath("plain")), previous);
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.vlm")).isDir());

  // A write that stops half-way, as on a full disk.
  const QString path = dir.filePath("full.vlm");
  Put(path, previous);
  QString error;
  {
    const FileSizeLimit limit(100);
    EXPECT_FALSE(SaveProjectToPath(path, EditedProject(), SaveForm::Save, &error));
  }
  EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
  EXPECT_EQ(Contents(path), previous);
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
  // The fixture is older than lines 43 to 46; they are written with the defaults.
  EXPECT_EQ(AsBytes(WriteProjectFile(doc, SaveForm::Save)),
            Contents(path) +
                "1.000000 0.800000 0.500000 3.400000 0.425000 0.400000 \r\n0.300000 50.000000 "
                "\r\n0.000000 0.000000 \r\n0.000000 0.000000 \r\n");
}

TEST(ProjectFileIO, WhatIsNoProjectFileIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("toru.vlm");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);  // no writer: opening it would wait
  const QString huge = dir.filePath("suur.vlm");
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(2) << 30));  // 2 GiB, sparse
  }
  const QString justOver = dir.filePath("ule.vlm");
  Put(justOver, QByteArray(kMaxProjectFileBytes + 1, ' '));
  QDir(dir.path()).mkdir("kaust.vlm");
  const QString folder = dir.filePath("kaust.vlm");

  for (const QString& path : {fifo, huge, justOver, QStringLiteral("/dev/zero"), folder}) {
    SCOPED_TRACE(path.toStdString());
    CVELMORDoc doc = EditedProject();
    QString error;
    EXPECT_FALSE(LoadProjectFromPath(path, doc, &error));
    EXPECT_TRUE(error.startsWith(path + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains("1 MiB")) << error.toStdString();
    EXPECT_EQ(doc.m_MEd, 612.5);  // untouched
  }

  // The bound itself is allowed: 1 MiB of blanks is a (useless) project.
  const QString atLimit = dir.filePath("piir.vlm");
  Put(atLimit, QByteArray(kMaxProjectFileBytes, ' '));
  CVELMORDoc doc;
  QString error;
  ProjectReadStatus status;
  EXPECT_TRUE(LoadProjectFromPath(atLimit, doc, &error, &status)) << error.toStdString();
  EXPECT_TRUE(status.Partial());
}

TEST(ProjectFileIO, APartlyReadFileIsToldWithItsLineAndValue) {
  QTemporaryDir dir;
  std::string bytes = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
  bytes.replace(bytes.find("500.000000 500.000000"), 21, "500,5 500");  // line 7: M_Ed, V_Ed
  const QString path = dir.filePath("koma %1.vlm");
  Put(path, AsBytes(bytes));

  CVELMORDoc doc = EditedProject();
  doc.m_VEd = 77;
  QString error;
  ProjectReadStatus status;
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status)) << error.toStdString();
  EXPECT_EQ(doc.m_MEd, EditedProject().m_MEd);  // its line is not read: kept
  EXPECT_EQ(doc.m_VEd, 77);
  // 4 texts, 12 values on line 5, 7 on line 6.
  EXPECT_EQ(ReadWarnings(path, status),
            QStringList{path + ": read only in part: line 7, value 1 is \"500,5\", not a number; "
                               "23 values were read, none from line 7 on: those keep the values "
                               "they had"});

  Put(path, "Jüri\r\nTala\r\n");
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status));
  EXPECT_EQ(ReadWarnings(path, status),
            QStringList{path + ": read only in part: the file ends before line 3 (a text); 2 "
                               "values were read, none from line 3 on: those keep the values "
                               "they had"});
  EXPECT_EQ(ReadWarnings("-", status).value(0).left(31), "standard input: read only in pa");

  // A whole file says nothing.
  Put(path, AsBytes(WriteProjectFile(CVELMORDoc{}, SaveForm::Save)));
  ASSERT_TRUE(LoadProjectFromPath(path, doc, &error, &status));
  EXPECT_TRUE(ReadWarnings(path, status).isEmpty());
}
