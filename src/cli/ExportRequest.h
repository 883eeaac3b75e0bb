// What one run of the exporter is asked to do, read from its command line,
// and the messages and exit statuses it answers with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/OutputPlan.h"

constexpr int kDone = 0;
constexpr int kFileError = 1;
constexpr int kUsageError = 2;
constexpr int kCheckFailed = 3;

// "velmor-report: message" on standard error.
void Say(std::string_view message);
// False when standard output refused the bytes.
bool WriteStandardOutput(const std::string& bytes);

struct ExportRequest {
  CommandLine line;
  OutputPlan plan;
};

// Reads the command line into `request` and plans the outputs. Returns the
// exit status when the run ends there (--help, a usage error, its message
// given), nothing when the exports are to be made.
std::optional<int> ReadExportRequest(int argc, char* argv[], ExportRequest& request);

// Whether the request writes an export that Qt Gui paints (PNG, Qt's PDF engine).
bool NeedsQtPainting(const ExportRequest& request);
