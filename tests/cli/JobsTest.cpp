// velmor-report -j: many projects made on several threads give the same
// files and messages as one thread, in the same order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cli/ReportTool.h"
#include "model/ProjectFile.h"

namespace {

class Jobs : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ToolRun Run(const QStringList& args) {
    return RunReportTool(args, dir.path(), IsolatedSettings(dir));
  }
  // Twenty projects that differ in their pages: every block, a moment from
  // passing to failing, a job title of its own, and every fourth one long
  // (more layers, so more rows and pages).
  QStringList Projects() {
    QStringList names;
    for (int i = 0; i < 20; ++i) {
      CVELMORDoc doc;
      doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
      doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
      doc.m_showRequiredSteel = doc.m_showDeflection = 1;
      doc.m_MEd = 150.0 * (i + 1);
      doc.m_jobTitle = "Tala " + std::to_string(i + 1);
      if (i % 4 == 3)
        for (int row = 1; row < kLayerRows; ++row) doc.m_tension[row] = {20, 4, 25};
      const QString name = QStringLiteral("p%1.vlm").arg(i + 1, 2, 10, QLatin1Char('0'));
      QFile file(dir.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(WriteProjectFile(doc, SaveForm::Save)));
      names << name;
    }
    return names;
  }
  QMap<QString, QByteArray> Folder(const QString& name) const {
    QMap<QString, QByteArray> files;
    const QDir folder(dir.filePath(name));
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
      files[file] = ReadAll(folder.filePath(file));
    return files;
  }
};

TEST_F(Jobs, SeveralWorkersWriteWhatOneWritesWithTheSameMessages) {
  const QStringList projects = Projects();
  struct Case {
    QString format;
    QStringList extra;
  };
  const QList<Case> cases = {
      {"pdf", {}}, {"json", {}}, {"txt", {"--check"}}, {"pdf", {"--pdf-engine", "qt"}}};
  for (const Case& c : cases) {
    const std::string what = (c.format + ' ' + c.extra.join(' ')).toStdString();
    ToolRun runs[2];
    for (int jobs : {1, 2}) {
      const QString out = QStringLiteral("%1-%2/").arg(c.format).arg(jobs);
      ASSERT_TRUE(QDir(dir.path()).mkpath(out));
      runs[jobs - 1] = Run(QStringList(projects) << "-j" << QString::number(jobs) << "--format"
                                                 << c.format << "-o" << out << c.extra);
    }
    const auto one = Folder(c.format + "-1"), two = Folder(c.format + "-2");
    ASSERT_EQ(one.size(), 20) << what << runs[0].err.toStdString();
    EXPECT_EQ(one.keys(), two.keys()) << what;  // no temporary left either
    for (const QString& file : one.keys())
      EXPECT_TRUE(one[file] == two[file]) << what << ' ' << file.toStdString();
    EXPECT_EQ(runs[0].exitCode, runs[1].exitCode) << what;
    EXPECT_EQ(runs[0].out, runs[1].out) << what;
    EXPECT_EQ(runs[0].err, runs[1].err) << what;
  }
  // The --check lines name the projects in their order, and the moments of
  // the later ones fail: exit 3 from both.
  const ToolRun checked = Run(QStringList(projects) << "-j"
                                                    << "2"
                                                    << "--check");
  EXPECT_EQ(checked.exitCode, 3);
  const QList<QByteArray> lines = checked.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(lines[i].startsWith(projects[i].toUtf8() + ": "));
}

TEST_F(Jobs, TextOfManyProjectsOnStandardOutputKeepsTheirOrder) {
  const QStringList projects = Projects();
  const ToolRun one = Run(QStringList(projects) << "-j1");
  const ToolRun two = Run(QStringList(projects) << "--jobs=2");
  ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
  EXPECT_EQ(two.exitCode, 0);
  EXPECT_FALSE(one.out.isEmpty());
  EXPECT_EQ(one.out, two.out);
}

TEST_F(Jobs, AFailureStopsTheRunThereAsWithOneWorker) {
  const QStringList projects = Projects();
  // p05's report has a folder where its file would go: the run says so,
  // exits 1, and writes no report after it (nor leaves a temporary).
  for (const QString jobs : {"1", "2"}) {
    const QString out = "out" + jobs + "/";
    ASSERT_TRUE(QDir(dir.path()).mkpath(out + "p05.pdf"));
    const ToolRun run = Run(QStringList(projects) << "-j" << jobs << "-o" << out);
    EXPECT_EQ(run.exitCode, 1) << jobs.toStdString();
    EXPECT_TRUE(run.err.contains("p05.pdf")) << run.err.toStdString();
    QStringList expected = {"p01.pdf", "p02.pdf", "p03.pdf", "p04.pdf", "p05.pdf"};
    EXPECT_EQ(QDir(dir.filePath(out))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              expected)
        << jobs.toStdString();
  }
}

TEST_F(Jobs, ANumberOfWorkersBelowOneOrNotANumberIsAUsageError) {
  const QList<QStringList> cases = {
      {"-j", "0"},  {"-j", "-1"},      {"-j", "two"},         {"-j", "2x"},
      {"-j", ""},   {"-j", "+2"},      {"-j", " 2"},          {"-j0"},
      {"--jobs=0"}, {"--jobs", "1.5"}, {"-j", "99999999999"}, {"-j"},
  };
  for (const QStringList& args : cases) {
    const ToolRun run = Run(QStringList(args) << "-o"
                                              << "x.txt");
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("usage: velmor-report")) << args.join(' ').toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));
  // More workers than projects is fine.
  EXPECT_EQ(Run({"-j", "64", "-o", "x.txt"}).exitCode, 0);
}

}  // namespace
