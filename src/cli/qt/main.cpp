// velmor-report-qt: velmor-report with Qt Gui, which velmor-report runs for
// the exports Qt paints (PNG, Qt's PDF engine). It takes the same command
// line and makes every export the same way.
#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <optional>

#include "cli/ExportRequest.h"
#include "cli/RunExports.h"
#include "io/Temporaries.h"
#include "render/Export.h"

namespace {

// Qt's complaint that there is no desktop session (no XDG_RUNTIME_DIR on a
// build server) says nothing about the report; other messages pass.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt orders a PDF's fonts by a hash; a fixed seed keeps the bytes the same in every run.
  QHashSeed::setDeterministicGlobalSeed();
  qInstallMessageHandler(QuietQtMessages);
  ExportRequest request;
  if (const std::optional<int> status = ReadExportRequest(argc, argv, request)) return *status;
  RemoveTemporariesOnSignals();
  // Painting needs fonts but no display.
  std::optional<QGuiApplication> app;
  int qtArgc = 1;
  if (NeedsQtPainting(request)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of our arguments, so it takes no project name for one of its own options.
    app.emplace(qtArgc, argv);
  }
  return RunExports<QtFonts>(request);
}
