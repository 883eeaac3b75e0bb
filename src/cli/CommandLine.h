// The exporter's command line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "cli/ReportSelection.h"
#include "export/ExportFormat.h"

struct CommandLine {
  QStringList projects;                   // .vlm files, "-" standard input; none: a new project
  std::optional<ReportSelection> select;  // --select
  std::optional<QString> output;          // -o; "-" is standard output
  std::optional<ExportFormat> format;     // --format
  std::optional<QString> save;            // --save
  bool check = false;                     // --check
  bool force = false;                     // --force: --save even a project read in part
  bool help = false;

  PdfEngine pdfEngine = PdfEngine::Velmor;  // --pdf-engine
  std::optional<int> jobs;                  // -j: worker threads, at least 1; unset: one a core
};

// Returns nothing on a usage error, with a one-line reason in `error`.
std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString* error);

// The two lines a usage error shows, and the rest that --help adds.
extern const char kSynopsis[];
extern const char kUsageDetails[];
