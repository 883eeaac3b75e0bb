// One-shot measurements of the desktop program that need a fresh process:
//   velmor_probe first-pass    the first all-blocks report pass of a process, fonts unknown
//   velmor_probe first-paint   from main() to the end of the first painted report
//   velmor_probe exit          starts as the program does, then File › Exit: prints
//                              the wall clock (CLOCK_REALTIME) at the command, so the
//                              caller can time the way from there to the process's end
//   velmor_probe windows N     resident memory with N project windows open, each
//                              showing the default project with every block
// Offscreen, with settings kept apart from the user's. Prints "name value" lines.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

#include "BenchProjects.h"
#include "render/RecordReport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORApp.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/Settings.h"

namespace {

QElapsedTimer sinceMain;

// Calls `onFirstPaint` once the first paint of a report view is done.
class FirstPaintApplication : public QApplication {
 public:
  using QApplication::QApplication;
  std::function<void()> onFirstPaint;

  bool notify(QObject* receiver, QEvent* event) override {
    const bool result = QApplication::notify(receiver, event);
    if (onFirstPaint && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(receiver);
      auto* view = widget ? qobject_cast<CVELMORView*>(widget->parentWidget()) : nullptr;
      if (view && view->viewport() == widget) {
        std::printf("first-paint-ms %.1f\n", double(sinceMain.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        std::exchange(onFirstPaint, nullptr)();
      }
    }
    return result;
  }
};

double ResidentMegabytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ')[0].toDouble() / 1024;
  return -1;
}

void ProcessEventsFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
  sinceMain.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();

  if (mode == "first-pass") {
    QApplication app(argc, argv);
    // Qt loads its font database once per process, at the first font any
    // window or pass resolves; timed apart from the pass.
    QElapsedTimer timer;
    timer.start();
    QFontMetricsF(QFont(QStringLiteral("Liberation Serif"))).height();
    std::printf("font-database-ms %.2f\n", double(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    const RecordedReport report = RecordReport(AllBlocks(), ReportSettings{});
    std::printf("first-pass-ms %.2f\n", double(timer.nsecsElapsed()) / 1e6);
    return report.list.ops.empty() ? 1 : 0;
  }
  if (mode == "first-paint") {
    FirstPaintApplication app(argc, argv);
    // The time to tear down is no part of the start.
    app.onFirstPaint = [] { std::_Exit(0); };
    CVELMORApp velmor;
    velmor.InitInstance({});
    return app.exec();  // never returns normally: the first paint ends the process
  }
  if (mode == "exit") {
    // The Exit writes the window state: into settings of this mode's own,
    // emptied at each start, so that every run starts as the program's
    // first and no other mode sees them.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::homePath() + "/.qttest/velmor_probe_exit"));
    AppSettings()->clear();
    // As main() runs the program.
    int code = 0;
    bool quickly = false;
    {
      FirstPaintApplication app(argc, argv);
      CVELMORApp::SetIdentity();
      CVELMORApp::InstallTranslations();
      CVELMORApp velmor;
      velmor.InitInstance({});
      // A moment after the first paint, when the window has settled as it
      // has for a user, File › Exit; nothing is unsaved.
      app.onFirstPaint = [&velmor] {
        QTimer::singleShot(300, velmor.MainFrame(), [&velmor] {
          timespec now{};
          clock_gettime(CLOCK_REALTIME, &now);
          std::printf("exit-command-us %lld\n",
                      static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
          std::fflush(stdout);
          velmor.MainFrame()->Command(cmd::kExit);
        });
      };
      code = velmor.Run();
      quickly = velmor.EndsQuickly();
    }
    if (quickly) CVELMORApp::EndProcess(code);
    return code;
  }
  if (mode == "windows" && argc > 2) {
    QApplication app(argc, argv);
    CVELMORApp velmor;
    velmor.InitInstance({});
    // Every window shows the default project with all blocks, the long report.
    const std::shared_ptr<ProjectDocument> first =
        velmor.MainFrame()->ActiveView()->SharedDocument();
    first->doc = AllBlocks();
    first->NotifyChanged();
    ProcessEventsFor(300);
    std::printf("rss-mb-1-window %.1f\n", ResidentMegabytes("VmRSS:"));
    const int count = std::atoi(argv[2]);
    for (int i = 1; i < count; ++i) {
      auto document = std::make_shared<ProjectDocument>();
      document->doc = AllBlocks();
      velmor.MainFrame()->NewProjectWindow(document);
    }
    ProcessEventsFor(500);
    std::printf("project-windows %lld\n",
                static_cast<long long>(velmor.MainFrame()->ProjectWindows().size()));
    std::printf("rss-mb-%d-windows %.1f\n", count, ResidentMegabytes("VmRSS:"));
    std::printf("peak-rss-mb %.1f\n", ResidentMegabytes("VmHWM:"));
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; tearing the windows down is measured nowhere
  }
  std::fputs("usage: velmor_probe first-pass | first-paint | exit | windows N\n", stderr);
  return 2;
}
