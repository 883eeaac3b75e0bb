// The velmor-report command line, run as the users run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include "cli/ReportTool.h"

namespace {

// `env` is built once per test from `dir`. Run layers `extra` on top of it and uses `dir` as the
// working folder.
class VelmorReport : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members initialise in declaration order, so `dir` already exists when IsolatedSettings takes
  // its path.
  QProcessEnvironment env = IsolatedSettings(dir);
  ToolRun Run(const QStringList& args, QProcessEnvironment extra = {}) {
    QProcessEnvironment all = env;
    for (const QString& key : extra.keys()) all.insert(key, extra.value(key));
    return RunReportTool(args, dir.path(), all);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Lists only the top-level, non-hidden plain files, sorted by name. Tests use it to prove that
  // no stray output or temporary file was left.
  QStringList Files() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }
};

// "/Type /Pages" is the page tree node, so the negative lookahead (?!s) keeps it out of the count.
// The count holds only while page objects are written uncompressed.
int PdfPageCount(const QByteArray& pdf) {
  // Qt writes the page objects uncompressed; "/Type /Pages" is the page tree.
  return static_cast<int>(
      QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// A parse error is recorded as a test failure, but an object is still returned, so the checks that
// follow run and report their own failures.
QJsonObject JsonOf(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return json.object();
}

}  // namespace

TEST_F(VelmorReport, UsageErrorsExitTwoWithTheUsageAndWriteNothing) {
  // The cases cover an unknown option, a missing value, unknown, trailing-comma and wrongly-cased
  // block names, unknown formats and extensions, a bare name with no extension, several inputs
  // into one file or one save, PDF to standard output, two inputs that would both become p.pdf in
  // one folder, and unknown or wrongly-cased engine names.
  const QList<QStringList> cases = {
      {"--bogus"},
      {"-o"},
      {"--select", "walls"},
      {"--select", "concrete,"},
      {"--select", "Concrete"},
      {"--format", "doc", "-o", "x"},
      {"-o", "x.doc"},
      {"-o", "x"},
      {"a.vlm", "b.vlm", "-o", "x.pdf"},
      {"a.vlm", "b.vlm", "--save", "x.vlm"},
      {"--format", "pdf", "-o", "-"},
      {"a/p.vlm", "b/p.vlm", "-o", "out/"},
      {"--pdf-engine", "cairo", "-o", "x.pdf"},
      {"--pdf-engine", "Qt", "-o", "x.pdf"},
  };
  for (const QStringList& args : cases) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("usage: velmor-report")) << args.join(' ').toStdString();
  }
  // Checked after every case has run: no case may write any file before rejecting its arguments.
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(VelmorReport, HelpPrintsTheUsage) {
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.startsWith("usage: velmor-report"));

  // Help that could not be written is no success: `--help > /dev/full`.
  const ToolRun full = RunReportTool({"--help"}, dir.path(), env,
                                     ToolSetup{{}, [] {
                                                 // This runs in the child before the tool starts. It
                                                 // points standard output at /dev/full, where every
                                                 // write fails; if the open fails, standard output is
                                                 // left as it was.
                                                 const int fd = open("/dev/full", O_WRONLY);
                                                 if (fd >= 0) dup2(fd, STDOUT_FILENO);
                                               }});
  // A failed write of the help text exits 1, not 0 and not the usage code 2, and the message names
  // standard output.
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_TRUE(full.err.contains("standard output")) << full.err.toStdString();
}

TEST_F(VelmorReport, TextOnStandardOutput) {
  const ToolRun run = Run({"-o", "-"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("RAUDBETOONIST PÕIKLÕIKE PAINDEKANDEVÕIME\n"));
  EXPECT_TRUE(run.out.contains("TÖÖ: \tDEMO(töö nimi)\tINSENER\nVELMOR\n"));
  EXPECT_TRUE(run.out.contains("Arvutas: DEMO\tProgrammi omanik: DEMO\tLeht 1 / 1\n"));
  // RunReportTool fixes SOURCE_DATE_EPOCH, so the footer time is the same in every run. The last
  // page ends with a form feed line.
  EXPECT_TRUE(run.out.endsWith("Tue Nov 14 22:13:20 2023\n\f\n"));  // SOURCE_DATE_EPOCH, in UTC
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  // A bare run with no arguments prints the same text as "-o -".
  EXPECT_EQ(Run({}).out, run.out);  // the text is also what a bare run prints
}

TEST_F(VelmorReport, LetterheadFirmLinesComeFromTheSettings) {
  // The settings file goes under "config", which IsolatedSettings set as XDG_CONFIG_HOME. Its firm
  // lines replace the default "VELMOR" printed after the job title.
  QDir().mkpath(Path("config/Local AppWizard-Generated Applications"));
  QFile ini(Path("config/Local AppWizard-Generated Applications/VELMOR.conf"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Letterhead]\nFirmLine1=OÜ Sild\nFirmLine2=Tartu\n");
  ini.close();
  const ToolRun run = Run({"-o", "-"});
  EXPECT_TRUE(run.out.contains("DEMO(töö nimi)\tOÜ Sild\nTartu\n")) << run.out.toStdString();
}

TEST_F(VelmorReport, WorksWithoutADisplay) {
  QProcessEnvironment bare;
  // Empty platform and display variables leave no display server, and the PDF must still be
  // written.
  bare.insert("QT_QPA_PLATFORM", "");
  bare.insert("DISPLAY", "");
  bare.insert("WAYLAND_DISPLAY", "");
  const ToolRun run = Run({"-o", "new.pdf"}, bare);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Path("new.pdf")));
}

TEST_F(VelmorReport, PdfHasOnePageTitledWithTheJob) {
  const ToolRun run = Run({"-o", "new.pdf"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QByteArray pdf = ReadAll(Path("new.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(PdfPageCount(pdf), 1);
  // Only new.pdf is left, so any temporary file used while writing has been removed.
  EXPECT_EQ(Files(), QStringList{"new.pdf"});  // no temporary file left behind

  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  // The skip comes after the byte checks, so those still run where the metadata tool is missing.
  if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  QProcess info;
  info.start(pdfinfo, {Path("new.pdf")});
  info.waitForFinished();
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QRegularExpression("Title:\\s+DEMO\\(töö nimi\\)\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Creator:\\s+VELMOR 1.0\n")));
  EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\n")));
  EXPECT_TRUE(text.contains("A4"));
}

TEST_F(VelmorReport, PdfIsTheSameBytesInEveryRun) {
  ASSERT_EQ(Run({"-o", "a.pdf"}).exitCode, 0);
  ASSERT_EQ(Run({"-o", "b.pdf"}).exitCode, 0);
  // The fixed SOURCE_DATE_EPOCH removes the only thing that changes between runs, so two exports
  // must be byte-identical.
  EXPECT_EQ(ReadAll(Path("a.pdf")), ReadAll(Path("b.pdf")));
}

TEST_F(VelmorReport, QtsPdfEngineStaysSelectable) {
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  struct Case {
    QStringList args;
    const char* producer;
  };
  // The default engine and "velmor" give the same producer, and "--pdf-engine=qt" (the '=' form)
  // selects Qt's engine, whose producer begins "Qt ".
  const Case cases[] = {
      {{"-o", "own.pdf"}, "VELMOR 1.0"},
      {{"--pdf-engine", "velmor", "-o", "own.pdf"}, "VELMOR 1.0"},
      {{"--pdf-engine=qt", "-o", "qt.pdf"}, "Qt "},
  };
  for (const Case& c : cases) {
    // Prepending "--select all" prints every block, which is why each case expects nine pages.
    ASSERT_EQ(Run(QStringList{"--select", "all"} + c.args).exitCode, 0)
        << c.args.join(' ').toStdString();
    QProcess info;
    // In each case the output file is the last argument.
    info.start(pdfinfo, {Path(c.args.last())});
    info.waitForFinished();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Producer:\\s+") + c.producer)))
        << c.args.join(' ').toStdString() << "\n"
        << text.toStdString();
    // Every block of the new project: the crack block's minimum crack steel
    // and the deflection's shrinkage rows take the report to a ninth page.
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+9\n")));
  }
}

TEST_F(VelmorReport, PngWritesNumberedPages) {
  const ToolRun run = Run({"-o", "page.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // "page.png" is written as numbered pages, starting with page-1.png. The default project has one
  // page.
  EXPECT_EQ(Files(), QStringList{"page-1.png"});
  EXPECT_EQ(QImage(Path("page-1.png")).size(), QSize(1240, 1754));
}

// PNG pages are painted by velmor-report-qt from the exporter's own folder,
// never one found on PATH or in the working folder. A copy of the exporter
// without it says which program is missing and writes nothing; the exports
// the core writes need nothing beside it.
TEST_F(VelmorReport, PngNeedsItsPainterBesideTheExporter) {
  // A copy of the exporter alone in a fresh folder, with no velmor-report-qt beside it.
  QTemporaryDir bin;
  const QString alone = bin.filePath("velmor-report");
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELMOR_REPORT_BIN), alone));
  // The decoy is an executable in the working folder that is also first on PATH. If it ever ran it
  // would create decoy-ran.
  QFile decoy(Path("velmor-report-qt"));
  ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
  decoy.write("#!/bin/sh\ntouch decoy-ran\n");
  decoy.close();
  decoy.setPermissions(decoy.permissions() | QFileDevice::ExeOwner);
  QProcessEnvironment withDecoy = env;
  withDecoy.insert("PATH", dir.path() + ":" + qEnvironmentVariable("PATH"));
  ToolSetup setup;
  setup.program = alone;

  ToolRun run = RunReportTool({"-o", "page.png"}, dir.path(), withDecoy, setup);
  EXPECT_EQ(run.exitCode, 1);
  // The error names the painter's path beside the copy, not the decoy's path.
  EXPECT_TRUE(run.err.contains(bin.filePath("velmor-report-qt").toUtf8() + ": cannot start it"))
      << run.err.toStdString();
  // Only the decoy is present: no PNG was written and decoy-ran was never created.
  EXPECT_EQ(Files(), QStringList{"velmor-report-qt"});

  // The same copy still writes a PDF, which needs no painter.
  run = RunReportTool({"-o", "new.pdf"}, dir.path(), withDecoy, setup);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(Files(), (QStringList{"new.pdf", "velmor-report-qt"}));
}

TEST_F(VelmorReport, FolderOutputNamesTheFileAfterTheProject) {
  // A folder output into a missing folder exits 1. Without an input the project is named VELMOR1,
  // and with no --format a folder output gets PDF.
  ASSERT_EQ(Run({"-o", "out/", "--format", "json"}).exitCode, 1);  // the folder must exist
  QDir(dir.path()).mkdir("out");
  const ToolRun run = Run({"-o", "out/"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files), QStringList{"VELMOR1.pdf"});

  // Every project's file goes into the folder, whatever its name holds.
  ASSERT_EQ(Run({"--save", ":a.b.vlm"}).exitCode, 0);
  // Only the last extension is replaced, so ":a.b.vlm" becomes ":a.b.txt"; the leading colon is
  // kept and the doubled slash still means a folder.
  ASSERT_EQ(Run({":a.b.vlm", "-o", "out//", "--format", "txt"}).exitCode, 0);
  EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files), (QStringList{":a.b.txt", "VELMOR1.pdf"}));
}

TEST_F(VelmorReport, JsonHoldsTheWorkingValues) {
  const ToolRun run = Run({"-o", "r.json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject json = JsonOf(ReadAll(Path("r.json")));
  // From the default section: 900 - 40 - 10 - 24/2 = 838.
  EXPECT_EQ(json["workingValues"]["d"].toDouble(), 838);  // 900 - 40 - 10 - 24/2
  EXPECT_EQ(json["inputs"]["m_jobTitle"].toString(), QString::fromUtf8("DEMO(töö nimi)"));
  EXPECT_EQ(json["pageCount"].toInt(), 1);
}

TEST_F(VelmorReport, SelectOverridesTheProjectsSelection) {
  struct Case {
    const char* select;
    QList<int>
        flags;  // concrete, steel, bending, cracks, shear, deflection, stirrups, required, all
  };
  // A named list sets the named flags and clears every other one. Spaces around the names are
  // trimmed.
  const Case cases[] = {
      {"all", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"none", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"concrete,bending", {1, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"required,stirrups,deflection,shear", {0, 0, 0, 0, 1, 1, 1, 1, 0}},
      // A list leaves "select all" as the project has it, as the dialog's boxes do.
      {"concrete,steel,bending,cracks,shear,deflection,stirrups,required",
       {1, 1, 1, 1, 1, 1, 1, 1, 0}},
      {" cracks , steel", {0, 1, 0, 1, 0, 0, 0, 0, 0}},
  };
  const char* keys[] = {"m_showConcrete", "m_showSteel",         "m_showBending",
                        "m_showCracks",   "m_showShearConcrete", "m_showDeflection",
                        "m_showStirrups", "m_showRequiredSteel", "m_showAll"};
  for (const Case& c : cases) {
    const ToolRun run = Run({"--select", c.select, "--format", "json", "-o", "-"});
    ASSERT_EQ(run.exitCode, 0) << c.select << run.err.toStdString();
    const QJsonObject inputs = JsonOf(run.out)["inputs"].toObject();
    // keys[i] pairs with flags[i] over all nine entries, in the order given beside `flags`.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(inputs[keys[i]].toInt(), c.flags[i]) << c.select << " " << keys[i];
  }
  // The "--option=value" form is also accepted for --select and --format.
  EXPECT_EQ(Run({"--select=none", "--format=json"}).exitCode, 0);
}

TEST_F(VelmorReport, UnreadableInputOrUnwritableOutputExitsOneNamingTheFile) {
  const ToolRun missing = Run({"missing.vlm", "-o", "r.pdf"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains("missing.vlm")) << missing.err.toStdString();
  // Exactly one newline: each error is a single line.
  EXPECT_EQ(missing.err.count('\n'), 1);

  const ToolRun output = Run({"-o", "no/such/folder/r.pdf"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_TRUE(output.err.contains("no/such/folder/r.pdf")) << output.err.toStdString();
  EXPECT_EQ(output.err.count('\n'), 1);

  const ToolRun save = Run({"--save", "no/such/folder/p.vlm"});
  EXPECT_EQ(save.exitCode, 1);
  EXPECT_TRUE(save.err.contains("no/such/folder/p.vlm")) << save.err.toStdString();
  // None of the three failures leaves any file behind.
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(VelmorReport, ABrokenSourceDateEpochIsRefused) {
  // A year past 9999 has no PDF date.
  for (const char* value : {"yesterday", "-1", "253402300800", "99999999999999999999"}) {
    QProcessEnvironment broken;
    broken.insert("SOURCE_DATE_EPOCH", value);
    const ToolRun run = Run({"-o", "r.pdf"}, broken);
    EXPECT_EQ(run.exitCode, 1) << value;
    EXPECT_TRUE(run.err.contains("SOURCE_DATE_EPOCH")) << value;
    EXPECT_TRUE(Files().isEmpty()) << value;
  }
  QProcessEnvironment last;
  last.insert("SOURCE_DATE_EPOCH", "253402300799");
  // One below the refused 253402300800 is accepted, and it is written into the PDF's creation
  // date.
  ASSERT_EQ(Run({"-o", "r.pdf"}, last).exitCode, 0);
  EXPECT_TRUE(ReadAll(dir.filePath("r.pdf")).contains("/CreationDate (D:99991231235959"));
}
