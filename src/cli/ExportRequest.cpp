/*
 * Turns argv into an ExportRequest by parsing the line and then planning its outputs. A usage
 * error from either step prints the reason and the synopsis and ends with status 2. --help ends
 * the run at once.
 */
#include "cli/ExportRequest.h"

#include <cstdio>
#include <vector>

namespace {

int UsageError(const std::string& message) {
  Say(message);
  std::fputs(kSynopsis, stderr);
  return kUsageError;
}

}  // namespace

void Say(std::string_view message) {
  std::fprintf(stderr, "velmor-report: %.*s\n", static_cast<int>(message.size()), message.data());
}

bool WriteStandardOutput(const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

std::optional<int> ReadExportRequest(int argc, char* argv[], ExportRequest& request) {
  // File names keep their bytes, UTF-8 or not.
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<CommandLine> line = ParseCommandLine(args, &error);
  if (!line) return UsageError(error);
  if (line->help) {
    // Help goes to standard output; if that write fails the status is 1, not 0.
    if (WriteStandardOutput(std::string(kSynopsis) + "\n" + kUsageDetails)) return kDone;
    Say("standard output: write error");
    return kFileError;
  }
  std::optional<OutputPlan> plan = PlanOutputs(*line, &error);
  if (!plan) return UsageError(error);
  request.line = std::move(*line);
  request.plan = std::move(*plan);
  return std::nullopt;
}

bool NeedsQtPainting(const ExportRequest& request) {
  // No report is painted when the run only checks or saves, so then Qt is not needed even for PNG
  // or Qt's PDF engine.
  return (request.plan.toStandardOutput || !request.plan.files.empty()) &&
         PaintedByQt(request.plan.format, request.line.pdfEngine);
}
