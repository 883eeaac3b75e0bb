#include "cli/ExportRequest.h"

#include <QHashFunctions>
#include <cstdio>

#include "io/NativePath.h"

namespace {

int UsageError(const QString& message) {
  Say(message);
  std::fputs(kSynopsis, stderr);
  return kUsageError;
}

// Qt's complaint that there is no desktop session (no XDG_RUNTIME_DIR on a
// build server) says nothing about the report; other messages pass.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

}  // namespace

void Say(const QString& message) {
  std::fprintf(stderr, "velmor-report: %s\n", message.toUtf8().constData());
}

bool WriteStandardOutput(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

std::optional<int> ReadExportRequest(int argc, char* argv[], ExportRequest& request) {
  // Qt orders a PDF's fonts by a hash; a fixed seed keeps the bytes the same in every run.
  QHashSeed::setDeterministicGlobalSeed();
  qInstallMessageHandler(QuietQtMessages);
  QStringList args;
  // File names keep their bytes, UTF-8 or not.
  for (int i = 1; i < argc; ++i) args << PathFromNative(argv[i]);

  QString error;
  std::optional<CommandLine> line = ParseCommandLine(args, &error);
  if (!line) return UsageError(error);
  if (line->help) {
    if (WriteStandardOutput(std::string(kSynopsis) + "\n" + kUsageDetails)) return kDone;
    Say(QStringLiteral("standard output: write error"));
    return kFileError;
  }
  std::optional<OutputPlan> plan = PlanOutputs(*line, &error);
  if (!plan) return UsageError(error);
  request.line = std::move(*line);
  request.plan = std::move(*plan);
  return std::nullopt;
}

bool NeedsQtPainting(const ExportRequest& request) {
  return (request.plan.toStandardOutput || !request.plan.files.isEmpty()) &&
         PaintedByQt(request.plan.format, request.line.pdfEngine);
}
