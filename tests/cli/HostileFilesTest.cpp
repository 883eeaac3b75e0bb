// The exporter against what an attacker or an unlucky user hands it: a full
// disk, device nodes and FIFOs on either side, inputs that are no project
// files, files from other editors, a project that reads only in part, an
// output named like an input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QThread>
#include <csignal>

#include "cli/ReportTool.h"
#include "support/SmallDisk.h"

namespace {

class HostileFiles : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ToolRun Run(const QStringList& args, const ToolSetup& setup = {}) {
    return RunReportTool(args, dir.path(), IsolatedSettings(dir), setup);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

mode_t TypeOf(const QString& path) {
  struct stat st {};
  return lstat(Native(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Every file in a folder with its bytes, the disk's filler files left out.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (!name.startsWith("filler-")) files[name] = ReadAll(folder + "/" + name);
  return files;
}

// In the child: files cannot grow beyond `bytes`.
std::function<void()> FileSizeLimitOf(rlim_t bytes) {
  return [bytes] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QJsonObject InputsOf(const QByteArray& json) {
  return QJsonDocument::fromJson(json).object()["inputs"].toObject();
}

}  // namespace

TEST_F(HostileFiles, AFullDiskFailsEveryFormatAndLeavesTheOldFilesAsTheyWere) {
  // A real small disk where the machine allows one; else a file size limit
  // stands in for it and the system's reason is another.
  SmallDisk disk(4 << 20);
  const bool real = disk.Mounted();
  const QString folder = real ? disk.Path() : Path("out");
  if (!real) QDir().mkpath(folder);
  const QString reason = QString::fromLocal8Bit(strerror(real ? ENOSPC : EFBIG));
  if (!real) std::fprintf(stderr, "no tmpfs can be mounted here: a file size limit stands in\n");

  // What an earlier run left: the default report in every format, a project.
  const QStringList formats = {"txt", "json", "pdf", "svg", "png"};
  for (const QString& format : formats)
    ASSERT_EQ(Run({"-o", folder + "/r." + format}).exitCode, 0) << format.toStdString();
  ASSERT_EQ(Run({"--save", folder + "/p.vlm"}).exitCode, 0);
  const QMap<QString, QByteArray> before = Snapshot(folder);
  ASSERT_EQ(before.size(), 6);  // SVG and PNG: page 1

  // 8 KiB left: every report with all blocks is longer and is cut off there.
  ToolSetup squeezed;
  if (real)
    ASSERT_TRUE(disk.FillLeaving(8192));
  else
    squeezed.inChild = FileSizeLimitOf(8192);
  for (const QString& format : formats) {
    const ToolRun run = Run({"--select", "all", "-o", folder + "/r." + format}, squeezed);
    EXPECT_EQ(run.exitCode, 1) << format.toStdString();
    EXPECT_TRUE(run.err.contains(Native(folder + "/r"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(reason.toUtf8())) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
  // No room at all: the project is not saved over.
  if (real)
    ASSERT_TRUE(disk.FillLeaving(0));
  else
    squeezed.inChild = FileSizeLimitOf(100);
  const ToolRun save =
      Run({VELMOR_FIXTURES "/estonian-cp1257.vlm", "--save", folder + "/p.vlm"}, squeezed);
  EXPECT_EQ(save.exitCode, 1);
  EXPECT_TRUE(save.err.contains(reason.toUtf8())) << save.err.toStdString();

  EXPECT_EQ(Snapshot(folder), before);  // byte for byte, and no temporary file
}

TEST_F(HostileFiles, DevicesFifosAndStandardOutputAreWrittenThrough) {
  const QByteArray text = Run({"-o", "-"}).out;
  ASSERT_FALSE(text.isEmpty());

  // A stream without an extension takes the text, as the help says.
  for (const QStringList& args :
       {QStringList{"-o", "/dev/stdout", "--format", "txt"}, QStringList{"-o", "/dev/stdout"}}) {
    const ToolRun stdoutRun = Run(args);
    EXPECT_EQ(stdoutRun.exitCode, 0) << stdoutRun.err.toStdString();
    EXPECT_EQ(stdoutRun.out, text);
  }
  // Pages have names of their own, which a stream has not.
  EXPECT_EQ(Run({"-o", "/dev/stdout", "--format", "png"}).exitCode, 2);

  // A FIFO whose reader is waiting (opened without waiting for a writer).
  const QString fifo = Path("toru");
  ASSERT_EQ(mkfifo(Native(fifo).constData(), 0600), 0);
  const int reader = open(Native(fifo).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const ToolRun fifoRun = Run({"-o", fifo, "--format", "txt"});
  EXPECT_EQ(fifoRun.exitCode, 0) << fifoRun.err.toStdString();
  QByteArray received(text.size() + 1, '\0');
  received.resize(qMax<ssize_t>(0, read(reader, received.data(), received.size())));
  close(reader);
  EXPECT_EQ(received, text);
  EXPECT_EQ(TypeOf(fifo), mode_t(S_IFIFO));

  // Device nodes of our own stand for /dev/null and /dev/full, which a run
  // as root would otherwise replace.
  const QString null = Path("null"), full = Path("full");
  if (mknod(Native(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(Native(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no right to make a device node here";
  for (const QStringList& args :
       {QStringList{"-o", null, "--format", "txt"}, QStringList{"-o", null, "--format", "pdf"},
        QStringList{"--save", null}}) {
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.err.toStdString();
  }
  EXPECT_EQ(TypeOf(null), mode_t(S_IFCHR));
  const ToolRun fullRun = Run({"-o", full, "--format", "json"});
  EXPECT_EQ(fullRun.exitCode, 1);
  EXPECT_TRUE(fullRun.err.contains(QString::fromLocal8Bit(strerror(ENOSPC)).toUtf8()))
      << fullRun.err.toStdString();
  EXPECT_EQ(TypeOf(full), mode_t(S_IFCHR));
}

TEST_F(HostileFiles, InputsThatAreNoProjectFilesAreRefusedBeforeTheyAreRead) {
  const QString fifo = Path("toru.vlm");  // nobody writes: a read would wait forever
  ASSERT_EQ(mkfifo(Native(fifo).constData(), 0600), 0);
  const QString huge = Path("suur.vlm");
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(2) << 30));  // 2 GiB, sparse
  }
  QDir(dir.path()).mkdir("kaust.vlm");
  for (const QString& input : {fifo, huge, QStringLiteral("/dev/zero"), Path("kaust.vlm")}) {
    const ToolRun run = Run({input, "-o", Path("r.pdf")});
    EXPECT_EQ(run.exitCode, 1) << input.toStdString();
    EXPECT_TRUE(run.err.contains(Native(input))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("1 MiB")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
  // Standard input is read up to the same bound.
  const ToolRun zero = Run({"-", "-o", Path("r.pdf")}, ToolSetup{"/dev/zero", {}});
  EXPECT_EQ(zero.exitCode, 1);
  EXPECT_TRUE(zero.err.contains("standard input")) << zero.err.toStdString();
  EXPECT_TRUE(zero.err.contains("1 MiB")) << zero.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("r.pdf")));

  // A real project through standard input reads as the file does.
  const ToolRun piped =
      Run({"-", "--format", "json"}, ToolSetup{VELMOR_FIXTURES "/estonian-cp1257.vlm", {}});
  EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
  EXPECT_EQ(InputsOf(piped.out),
            InputsOf(Run({VELMOR_FIXTURES "/estonian-cp1257.vlm", "--format", "json"}).out));
}

TEST_F(HostileFiles, FilesWithCrLineEndsOrInUtf16ReadAsTheWindowsFile) {
  const QJsonObject windows =
      InputsOf(Run({VELMOR_FIXTURES "/estonian-cp1257.vlm", "--format", "json"}).out);
  ASSERT_EQ(windows["m_calculatedBy"].toString(), QString::fromUtf8("Jüri Õunapuu"));
  for (const char* name : {"estonian-cr.vlm", "estonian-utf16le.vlm"}) {
    const ToolRun run = Run({QStringLiteral(VELMOR_FIXTURES "/") + name, "--format", "json"});
    EXPECT_EQ(run.exitCode, 0) << name;
    EXPECT_TRUE(run.err.isEmpty()) << name << ": " << run.err.toStdString();
    EXPECT_EQ(InputsOf(run.out), windows) << name;
  }
}

TEST_F(HostileFiles, AProjectReadInPartIsToldAndSavedOnlyWithForce) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  const QByteArray whole = ReadAll(Path("p.vlm"));
  const auto edited = [&](const char* from, const char* to) {
    return QByteArray(whole).replace(from, to);
  };
  const struct {
    QByteArray bytes;
    std::string warning;  // after "p.vlm: read only in part: "
  } cases[] = {
      {edited("500.000000 500.000000", "500,5 500"),
       "line 7, value 1 is \"500,5\", not a number; 23 values were read, none from line 7 on: "
       "those keep the values they had"},
      {edited("1.000000 0.800000", "0,850000 0.800000"),
       "line 43, value 1 is \"0,850000\", not a number; 160 values were read, none from line 43 "
       "on: those keep the values they had"},
      {edited("500.000000 500.000000", "500.000000 80 ,5"),
       "line 7 holds \",5\" after its 2 values; 23 values were read, none from line 7 on: those "
       "keep the values they had"},
      {edited("900.000000 0.000000 ", "900.000000 "),
       "line 5 ends before its value 12; 4 values were read, none from line 5 on: those keep the "
       "values they had"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    Put(Path("p.vlm"), c.bytes);
    QFile::remove(Path("q.vlm"));

    const ToolRun report = Run({"p.vlm", "-o", "r.txt"});
    EXPECT_EQ(report.exitCode, 0);
    EXPECT_EQ(report.err.toStdString(),
              "velmor-report: warning: p.vlm: read only in part: " + c.warning + "\n");

    // Saved back over itself or elsewhere, the values not read would replace the real ones.
    for (const char* target : {"q.vlm", "p.vlm"}) {
      const ToolRun save = Run({"p.vlm", "--save", target});
      EXPECT_EQ(save.exitCode, 1);
      EXPECT_TRUE(save.err.contains("--force")) << save.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("q.vlm")));
    EXPECT_EQ(ReadAll(Path("p.vlm")), c.bytes);
    EXPECT_EQ(Run({"p.vlm", "--save", "q.vlm", "--force"}).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(Path("q.vlm")));
  }
}

TEST_F(HostileFiles, StalePagesGoOnlyAfterASuccessfulExport) {
  for (const QString format : {"svg", "png"}) {
    SCOPED_TRACE(format.toStdString());
    ASSERT_EQ(Run({"--select", "all", "-o", "r." + format}).exitCode, 0);
    const QStringList pages =
        QDir(dir.path()).entryList({"r-*." + format}, QDir::Files | QDir::Hidden);
    ASSERT_GT(pages.size(), 1);
    const QMap<QString, QByteArray> before = Snapshot(dir.path());

    // A one-page export that fails leaves all the pages of the long one.
    EXPECT_EQ(Run({"-o", "r." + format}, ToolSetup{{}, FileSizeLimitOf(100)}).exitCode, 1);
    EXPECT_EQ(Snapshot(dir.path()), before);

    EXPECT_EQ(Run({"-o", "r." + format}).exitCode, 0);
    EXPECT_EQ(QDir(dir.path()).entryList({"r-*." + format}, QDir::Files | QDir::Hidden),
              QStringList{"r-1." + format});
  }
}

TEST_F(HostileFiles, AReportNeverOverwritesAnInputProject) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  ASSERT_TRUE(QFile::link(Path("p.vlm"), Path("viit.txt")));
  ASSERT_EQ(link(Native(Path("p.vlm")).constData(), Native(Path("teine.json")).constData()), 0);
  for (const char* copy : {"q-1.svg", "s.txt", "r-3.svg", "x.vlm", "x-2.svg"})
    ASSERT_TRUE(QFile::copy(Path("p.vlm"), Path(copy)));
  const ToolSetup fromP{Path("p.vlm"), {}};
  const ToolSetup appendingToP{{}, [project = Native(Path("p.vlm"))] {
                                 const int fd = open(project.constData(), O_WRONLY | O_APPEND);
                                 if (fd >= 0) dup2(fd, STDOUT_FILENO);
                               }};
  const struct {
    QStringList args;
    ToolSetup setup;
    const char* says;
  } cases[] = {
      {{"p.vlm", "-o", "p.vlm", "--format", "txt"}, {}, "overwrite the project p.vlm"},
      {{"p.vlm", "-o", "viit.txt"}, {}, "overwrite the project p.vlm"},    // a symbolic link
      {{"p.vlm", "-o", "teine.json"}, {}, "overwrite the project p.vlm"},  // a second name
      {{"q-1.svg", "-o", "q.svg"}, {}, "overwrite the project q-1.svg"},   // page 1
      // Page 3 of a long report, with no page 1 or 2 there now.
      {{"r-3.svg", "--select", "all", "-o", "r.svg"}, {}, "overwrite the project r-3.svg"},
      // Into a folder: s.txt itself, and x-2.svg as page 2 of x.vlm's report.
      {{"p.vlm", "s.txt", "-o", "./", "--format", "txt"}, {}, "overwrite the project s.txt"},
      {{"x.vlm", "x-2.svg", "-o", "./", "--format", "svg"}, {}, "overwrite the project x-2.svg"},
      // The standard input, by name or as the file it is.
      {{"-", "-o", "p.vlm", "--format", "txt"}, fromP, "overwrite the project on standard input"},
      {{"-", "-o", "/dev/stdin", "--format", "txt"},
       fromP,
       "overwrite the project on standard input"},
      {{"p.vlm", "-o", "-"}, appendingToP, "standard output is the project p.vlm"},
  };
  const QMap<QString, QByteArray> before = Snapshot(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ToolRun run = Run(c.args, c.setup);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
  }
  EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST_F(HostileFiles, TheProjectIsNeverSavedOverAReportFile) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
  const QList<QStringList> cases = {
      {"-o", "x.txt", "--save", "x.txt"},      // neither there yet
      {"-o", "r.svg", "--save", "r-2.svg"},    // a page
      {"-o", "d", "--save", "d/VELMOR1.pdf"},  // the new project's file in the folder
      {"p.vlm", "-o", "r.json", "--save", "./r.json"},
  };
  const QMap<QString, QByteArray> before = Snapshot(dir.path());
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("would be written to the same file")) << run.err.toStdString();
  }
  EXPECT_EQ(Snapshot(dir.path()), before);
  EXPECT_TRUE(QDir(Path("d")).isEmpty());
}

TEST_F(HostileFiles, NamesKeepTheirBytesAndMessagesStayOneLine) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  // A Windows-1257 é (byte E9) in the project's and the report's names,
  // given through the shell as bytes.
  ASSERT_EQ(
      rename(Native(Path("p.vlm")).constData(), (Native(dir.path()) + "/p\xe9.vlm").constData()),
      0);
  const auto shell = [&](const QString& command) {
    QProcess sh;
    sh.setWorkingDirectory(dir.path());
    sh.start("/bin/sh", {"-c", command, VELMOR_REPORT_BIN});
    sh.waitForFinished(120000);
    return std::pair{sh.exitCode(), sh.readAllStandardError() + sh.readAllStandardOutput()};
  };
  const auto [written, writtenSays] =
      shell(R"sh(exec "$0" "$(printf 'p\351.vlm')" -o "$(printf 'r\351.txt')")sh");
  EXPECT_EQ(written, 0) << writtenSays.toStdString();
  struct stat st {};
  EXPECT_EQ(lstat((Native(dir.path()) + "/r\xe9.txt").constData(), &st), 0);

  const auto [missing, missingSays] = shell(R"sh(exec "$0" "$(printf 'q\351.vlm')" -o -)sh");
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(missingSays.startsWith("velmor-report: $'q\\xe9.vlm': cannot open"))
      << missingSays.toStdString();
  for (const char* name : {"/p\xe9.vlm", "/r\xe9.txt"})  // names QDir cannot remove
    unlink((Native(dir.path()) + name).constData());

  // A character beyond 16 bits (U+1F480) whose second UTF-16 half looks like
  // an escaped byte: the name is as it was typed, in the file system and in messages.
  const QString skull = QString::fromUtf8("\xf0\x9f\x92\x80.vlm");
  ASSERT_EQ(Run({"--save", skull}).exitCode, 0);
  const ToolRun skullCheck = Run({skull, "--check"});
  EXPECT_EQ(skullCheck.exitCode, 0) << skullCheck.err.toStdString();
  EXPECT_TRUE(skullCheck.out.startsWith(skull.toUtf8() + ": ")) << skullCheck.out.toStdString();

  // A line break in a name is shown as \n: one line per message and per project.
  ASSERT_EQ(Run({"--save", "a\nb.vlm"}).exitCode, 0);
  const ToolRun check = Run({"a\nb.vlm", "--check"});
  EXPECT_EQ(check.out.count('\n'), 1) << check.out.toStdString();
  EXPECT_TRUE(check.out.startsWith("$'a\\nb.vlm': ")) << check.out.toStdString();
  const ToolRun absent = Run({"c\nd.vlm"});
  EXPECT_EQ(absent.err.count('\n'), 1) << absent.err.toStdString();
  EXPECT_TRUE(absent.err.contains("$'c\\nd.vlm'")) << absent.err.toStdString();
}

TEST_F(HostileFiles, ASignalDuringABatchLeavesNoTemporaryFile) {
  ASSERT_EQ(Run({"--save", "p.vlm", "--select", "all"}).exitCode, 0);
  QStringList projects;
  for (int i = 1; i <= 40; ++i) {
    projects << QStringLiteral("p%1.vlm").arg(i);
    ASSERT_TRUE(QFile::copy(Path("p.vlm"), Path(projects.last())));
  }
  const auto temporaries = [&] {
    return QDir(Path("out")).entryList({".*~"}, QDir::Files | QDir::Hidden);
  };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    QDir(Path("out")).removeRecursively();
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    QProcess tool;
    tool.setWorkingDirectory(dir.path());
    tool.start(VELMOR_REPORT_BIN,
               projects + QStringList{"-o", "out/", "--format", "svg", "-j", "2"});
    ASSERT_TRUE(tool.waitForStarted());
    // Signalled while pages wait beside their targets.
    QElapsedTimer waited;
    waited.start();
    while (temporaries().isEmpty() && tool.state() == QProcess::Running && waited.elapsed() < 60000)
      QThread::usleep(200);
    ASSERT_FALSE(temporaries().isEmpty()) << "the batch ended before it was caught writing";
    ::kill(static_cast<pid_t>(tool.processId()), signal);
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(temporaries(), QStringList());
  }
}
