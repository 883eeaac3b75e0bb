// The exporter's command line. File names are the system's bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/ReportSelection.h"
#include "export/ExportFormat.h"

struct CommandLine {
  std::vector<std::string> projects;      // .vlm files, "-" standard input; none: a new project
  std::optional<ReportSelection> select;  // --select
  std::optional<std::string> output;      // -o; "-" is standard output
  std::optional<ExportFormat> format;     // --format
  std::optional<std::string> save;        // --save
  bool check = false;                     // --check
  bool force = false;                     // --force: --save even a project read in part
  bool help = false;

  PdfEngine pdfEngine = PdfEngine::Velmor;  // --pdf-engine
  std::optional<int> jobs;                  // -j: worker threads, at least 1; unset: one a core
};

// Returns nothing on a usage error, with a one-line reason in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error);

// The two lines a usage error shows, and the rest that --help adds.
extern const char kSynopsis[];
extern const char kUsageDetails[];
