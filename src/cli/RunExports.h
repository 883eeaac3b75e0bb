// The exporter's work once its command line is read: every project read,
// its report made and written, in project order. `Fonts` measures and draws
// the texts on each worker: the core's TextShaper, or QtFonts where Qt paints.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CoreCount.h"
#include "cli/ExportRequest.h"
#include "cli/OrderedBatch.h"
#include "export/CoreExport.h"
#include "io/ProjectFileIO.h"
#include "io/SafeOutput.h"
#include "io/ShownName.h"
#include "report/CheckSummary.h"
#include "report/JsonExport.h"
#include "report/TextExport.h"

template <typename Fonts>
int RunExports(const ExportRequest& request) {
  const CommandLine& line = request.line;
  const OutputPlan& plan = request.plan;
  std::string error;
  ReportSettings settings;
  if (!ReadReportSettings(settings, &error)) {
    Say(error);
    return kFileError;
  }

  // Every project is read before anything is written. Without a file: a new project.
  std::vector<CVELMORDoc> projects(line.projects.empty() ? 1 : line.projects.size());
  // A project read only in part, or a file that holds none, passes no check.
  std::vector<bool> readInPart(projects.size(), false);
  for (size_t i = 0; i < line.projects.size(); ++i) {
    const std::string& path = line.projects[i];
    ProjectReadStatus status;
    if (!LoadProjectFromPath(path, projects[i], &error, &status)) {
      Say(error);
      return kFileError;
    }
    readInPart[i] = status.Partial();
    for (const std::string& warning : ReadWarnings(path, status)) Say("warning: " + warning);
    // Saving what was read in part would write the values the file did not
    // hold over the real ones.
    if (line.save && status.Partial() && !line.force) {
      Say((IsStandardInput(path) ? "standard input" : ShownPath(path)) +
          " was read only in part; --save would write the values not read as they stand here; "
          "--force saves anyway");
      return kFileError;
    }
  }

  // Each project's report is made on a worker (its files written beside
  // their targets), then taken here in project order: its --check line, its
  // text on standard output, its files put in place. The first failure ends
  // the run there, as with one worker: no later file is replaced.
  struct Made {
    std::string checkLine;               // with --check
    bool passed = true;                  // every check passed
    std::string standardOutput;          // the report, when it goes to standard output
    std::unique_ptr<OutputFiles> files;  // staged, to be committed
    int pageCount = 0;
    bool staged = true;
    std::string error;  // why staging failed
  };
  const auto make = [&](Fonts& fonts, int item) {
    const size_t i = static_cast<size_t>(item);
    Made made;
    CVELMORDoc shown = projects[i];
    if (line.select) ApplyReportSelection(*line.select, shown);
    // The JSON and --check need the results, not the drawing.
    const bool writes = plan.toStandardOutput || !plan.files.empty();
    RecordedReport report;
    if (writes && plan.format != ExportFormat::Json)
      report = RecordReport(shown, settings, fonts);
    else if (writes)
      report = UndrawnReport(shown);
    else
      report.results = Calculate(shown);
    if (line.check) {
      const std::string name = line.projects.empty() ? "new project" : ShownPath(line.projects[i]);
      const bool partial = readInPart[i];
      made.passed = !partial && AllChecksPassed(report.results.checks);
      made.checkLine = CheckLine(name, report.results.checks, partial) + "\n";
    }
    if (plan.toStandardOutput) {
      made.standardOutput = plan.format == ExportFormat::Json
                                ? ExportJson(shown, report.results, report.list.pageCount)
                                : ExportText(report.list);
    } else if (!plan.files.empty()) {
      made.files = std::make_unique<OutputFiles>();
      made.staged = StageReport(report, shown, plan.format, plan.files[i], *made.files, &made.error,
                                line.projects.empty() ? std::string() : line.projects[i],
                                line.pdfEngine, fonts);
      made.pageCount = report.list.pageCount;
    }
    return made;
  };
  bool allPassed = true;
  bool failed = false;
  const auto take = [&](int item, Made&& made) {
    const size_t i = static_cast<size_t>(item);
    if (line.check) {
      allPassed = allPassed && made.passed;
      if (!WriteStandardOutput(made.checkLine)) {
        Say("standard output: write error");
        return !(failed = true);
      }
    }
    if (plan.toStandardOutput) {
      if (!WriteStandardOutput(made.standardOutput)) {
        Say("standard output: write error");
        return !(failed = true);
      }
    } else if (made.files) {
      // The pages of an earlier, longer export go once the new ones are in place.
      if (made.staged &&
          !made.files->Commit(StalePages(plan.files[i], plan.format, made.pageCount))) {
        made.staged = false;
        made.error = made.files->Error();
      }
      if (!made.staged) {
        Say(made.error);
        return !(failed = true);
      }
    }
    return true;
  };
  const int workers = line.jobs.value_or(UsableCores());
  RunInOrder<Fonts>(static_cast<int>(projects.size()), workers, make, take);
  if (failed) return kFileError;

  if (line.save && !SaveProjectToPath(*line.save, projects.front(), SaveForm::Save, &error)) {
    Say(error);
    return kFileError;
  }
  return allPassed ? kDone : kCheckFailed;
}
