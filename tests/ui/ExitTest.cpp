// File › Exit ends the program without taking its window apart, but only
// after every question about unsaved work, and with the project, the recent
// files and the window state on disk. The program runs in a child process,
// as it does for the user; the test reads what that process left behind.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "io/ProjectFileIO.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORApp.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/IoText.h"
#include "ui/UserPrompts.h"

namespace {

// Says so when the process ends the long way, through the destructors of
// static objects.
struct Goodbye {
  ~Goodbye() { std::printf("torn down\n"); }
};

// The child: main() of the desktop program with a user scripted in.
//   save  a new project is edited; Exit is cancelled at the question, then
//         Exit again saves the project as `path`
//   quit  the event loop ends while a project window is still open
// Prints what happens, unflushed: the end of the process must flush it.
int RunProgram(int argc, char** argv) {
  static Goodbye goodbye;
  const QByteArray scenario = argv[2];
  const QString path = QString::fromLocal8Bit(argv[3]);
  int code = 0;
  bool quickly = false;
  int questions = 0;
  {
    QApplication application(argc, argv);
    CVELMORApp::SetIdentity();
    CVELMORApp app;
    app.InitInstance({});
    CMainFrame* frame = app.MainFrame();
    if (scenario == "save") {
      Overrides().askToSave = [&questions](const QString&) {
        std::printf("asked\n");
        return ++questions == 1 ? SaveAnswer::Cancel : SaveAnswer::Save;
      };
      Overrides().savePath = [path](const QString&) { return path; };
      QTimer::singleShot(0, frame, [frame] {
        frame->ActiveView()->Document().m_MEd = 321;
        frame->ActiveView()->ProjectEdited();
        frame->Command(cmd::kExit);
        std::printf("still open %d\n", int(frame->isVisible()));
        frame->Command(cmd::kExit);
      });
    } else {
      QTimer::singleShot(0, frame, [] { QCoreApplication::exit(3); });
    }
    code = app.Run();
    quickly = app.EndsQuickly();
    std::printf("ends quickly %d\n", int(quickly));
  }
  if (quickly) CVELMORApp::EndProcess(code);
  return code;
}

struct Finished {
  int code = -1;
  QStringList lines;
};

Finished RunChild(const QString& scenario, const QString& path, const QString& config) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--run-program"), scenario, path});
  Finished finished;
  if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) return finished;
  finished.code = child.exitCode();
  finished.lines = QString::fromLocal8Bit(child.readAllStandardOutput())
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return finished;
}

}  // namespace

class ExitTest : public QObject {
  Q_OBJECT
 private slots:
  void UnsavedWorkIsAskedForThenEverythingIsOnDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tala.vlm"));
    const QString config = dir.filePath(QStringLiteral("config"));
    const Finished run = RunChild(QStringLiteral("save"), path, config);
    QCOMPARE(run.code, 0);
    // Cancel keeps the program open; the next Exit asks again and saves.
    QCOMPARE(run.lines,
             QStringList({"asked", "still open 1", "asked", "ends quickly 1"}));  // no "torn down"

    CVELMORDoc saved;
    QVERIFY(LoadProjectFromPath(IoPath(path), saved, nullptr));
    QCOMPARE(saved.m_MEd, 321.0);
    const QSettings settings(
        config + QStringLiteral("/Local AppWizard-Generated Applications/VELMOR.conf"),
        QSettings::IniFormat);
    QCOMPARE(settings.value("Recent File List/Files").toStringList(), QStringList({path}));
    QCOMPARE(settings.value("Workspace/LastFolder").toString(), dir.path());
    QVERIFY(!settings.value("Workspace/Geometry").toByteArray().isEmpty());
    QVERIFY(!settings.value("Workspace/State").toByteArray().isEmpty());
    QCOMPARE(settings.value("Workspace/StatusBar").toBool(), true);
  }

  // The event loop can end with a project window open (the session ending,
  // for one); then nothing is skipped.
  void AnOpenProjectWindowMeansTheLongWay() {
    QTemporaryDir dir;
    const Finished run = RunChild(QStringLiteral("quit"), dir.filePath(QStringLiteral("x.vlm")),
                                  dir.filePath(QStringLiteral("config")));
    QCOMPARE(run.code, 3);
    QCOMPARE(run.lines, QStringList({"ends quickly 0", "torn down"}));
  }
};

int main(int argc, char** argv) {
  if (argc > 3 && std::strcmp(argv[1], "--run-program") == 0) return RunProgram(argc, argv);
  QApplication application(argc, argv);
  ExitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ExitTest.moc"
