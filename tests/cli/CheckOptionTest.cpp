// velmor-report --check: one line per project for scripts, and an exit
// status that says whether every project passes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cli/ReportTool.h"
#include "model/ProjectFile.h"

namespace {

class CheckOption : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ToolRun Run(const QStringList& args) {
    return RunReportTool(args, dir.path(), IsolatedSettings(dir));
  }
  // A default project with every block selected and the design moment `M_Ed`.
  QString Project(const QString& name, double M_Ed) {
    CVELMORDoc doc;
    doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
    doc.m_showRequiredSteel = doc.m_showDeflection = 1;
    doc.m_MEd = M_Ed;
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(WriteProjectFile(doc, SaveForm::Save)));
    return name;
  }
};

TEST_F(CheckOption, OneLinePerProjectInOrderAndExitThreeWhenOneFails) {
  // 6 Ø24 at d = 838 mm: M_Rd ≈ 0.87·f_yk/γ_s·A_s·d ≈ 430·2714·0.8 m ≈ 950 kNm,
  // so 500 kNm passes and 3000 kNm fails.
  const QStringList projects = {Project("a.vlm", 500), Project("b.vlm", 3000),
                                Project("c.vlm", 400)};
  const ToolRun run = Run(QStringList(projects) << "--check");
  EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
  const QList<QByteArray> lines = run.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith("a.vlm: ")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(", passed"));
  EXPECT_TRUE(lines[1].startsWith("b.vlm: "));
  EXPECT_TRUE(lines[1].endsWith(", failed"));
  EXPECT_TRUE(lines[2].startsWith("c.vlm: "));
  EXPECT_TRUE(lines[2].endsWith(", passed"));
  // Nothing but the lines: no report on standard output, no file written.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(CheckOption, AllPassingExitsZeroAndNoCheckingBlockHasNoChecks) {
  const QString project = Project("a.vlm", 500);
  ToolRun run = Run({project, "--check"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.startsWith("a.vlm: ")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(" checks, governing ")) << run.out.toStdString();
  EXPECT_TRUE(run.out.endsWith(", passed\n")) << run.out.toStdString();

  run = Run({project, "--check", "--select", "concrete,steel,shear"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "a.vlm: 0 checks, passed\n");
}

TEST_F(CheckOption, WithOutputTheReportIsWrittenToo) {
  const QString project = Project("a.vlm", 3000);
  const ToolRun run = Run({project, "--check", "-o", "a.json"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(ReadAll(dir.filePath("a.json")).contains("\"passed\": false"));
}

}  // namespace
