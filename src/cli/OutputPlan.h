// Where the exporter writes each project's report, decided from the command
// line before any file is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

struct OutputPlan {
  ExportFormat format = ExportFormat::Text;
  bool toStandardOutput = false;
  // One per project (SVG and PNG add page numbers); empty: no report file.
  std::vector<std::string> files;
};

// Returns nothing on a usage error, with a one-line reason in `error`.
std::optional<OutputPlan> PlanOutputs(const CommandLine& line, std::string* error);
