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
  // A default project with the design moment `M_Ed`, every block selected
  // unless `selectAll` is false (a new project selects none).
  QString Project(const QString& name, double M_Ed, bool selectAll = true) {
    CVELMORDoc doc;
    if (selectAll) {
      doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
      doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
      doc.m_showRequiredSteel = doc.m_showDeflection = 1;
    }
    doc.m_MEd = M_Ed;
    return File(name, WriteProjectFile(doc, SaveForm::Save));
  }
  QString File(const QString& name, const std::string& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes));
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

TEST_F(CheckOption, AllPassingExitsZeroWhateverTheReportPrints) {
  const QString project = Project("a.vlm", 500);
  const ToolRun run = Run({project, "--check"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.startsWith("a.vlm: ")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(" checks, governing ")) << run.out.toStdString();
  EXPECT_TRUE(run.out.endsWith(", passed\n")) << run.out.toStdString();
  // The selection changes what is printed, not what is checked.
  for (const char* selection : {"concrete,steel,shear", "none"}) {
    const ToolRun selected = Run({project, "--check", "--select", selection});
    EXPECT_EQ(selected.exitCode, 0) << selection;
    EXPECT_EQ(selected.out, run.out) << selection;
  }
}

// A new project selects no block, yet 5000 kNm fails it: M_Rd of six Ø24 at
// d = 838 mm is 936.4 kNm (η = 5.34), and the required steel governs, A'_s,req
// = (5000 − 2487.6)·10⁶·1.15/((838 − 56)·500) = 7389 mm² against four Ø12,
// 452.4 mm² (η = 16.33), M_bal = 0.1968·30·600·838²/10⁶ = 2487.6 kNm. The
// 14 checks: 4 of bending, 3 of the cracks (σ_s, w_k, A_s,min), the
// deflection, 4 of two stirrup regions and 2 of the required steel.
TEST_F(CheckOption, ANewProjectThatPrintsNoCheckFailsOnItsNumbers) {
  const ToolRun run = Run({Project("new.vlm", 5000, false), "--check"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.out, "new.vlm: 14 checks, governing A'_s,req η = 16.33, failed\n");
}

// What was not read cannot pass: an empty file, a file that holds no project,
// and a project cut short all fail, and their line says why.
TEST_F(CheckOption, AProjectReadOnlyInPartFails) {
  const std::string whole = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.vlm", ""},
      {"passwd.vlm", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/bin/sh\n"},
      {"cut.vlm", whole.substr(0, whole.size() / 2)},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run({File(c.name, c.bytes), "--check"});
    EXPECT_EQ(run.exitCode, 3) << c.name;
    EXPECT_TRUE(run.out.startsWith(QByteArray(c.name) + ": read only in part, "))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(", failed\n")) << run.out.toStdString();
  }
  const ToolRun etc = Run({"/etc/passwd", "--check"});
  EXPECT_EQ(etc.exitCode, 3);
  EXPECT_TRUE(etc.out.startsWith("/etc/passwd: read only in part, ")) << etc.out.toStdString();
}

TEST_F(CheckOption, WithOutputTheReportIsWrittenToo) {
  const QString project = Project("a.vlm", 3000);
  const ToolRun run = Run({project, "--check", "-o", "a.json"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_TRUE(ReadAll(dir.filePath("a.json")).contains("\"passed\": false"));
}

}  // namespace

TEST_F(CheckOption, AnImpossibleSectionFails) {
  // h_w 12 mm: the bottom bars lie outside the section and d = -50 mm.
  CVELMORDoc doc;
  doc.m_hw = 12;
  const QString project = File("shallow.vlm", WriteProjectFile(doc, SaveForm::Save));
  const ToolRun run = Run({project, "--check"});
  EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
  EXPECT_TRUE(run.out.endsWith("η = —, failed\n")) << run.out.toStdString();
}
