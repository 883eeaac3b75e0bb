// velmor-report: the headless exporter. Writes the report of one or more
// projects as text, PDF, SVG, PNG or JSON, with no display needed.
#include <optional>

#include "cli/ExportRequest.h"
#include "cli/QtPainter.h"
#include "cli/RunExports.h"
#include "io/Temporaries.h"
#include "report/fonts/TextShaper.h"

int main(int argc, char* argv[]) {
  ExportRequest request;
  if (const std::optional<int> status = ReadExportRequest(argc, argv, request)) return *status;
  if (NeedsQtPainting(request)) return HandOverToQtPainter(argv);
  RemoveTemporariesOnSignals();
  return RunExports<TextShaper>(request);
}
