#include "report/RecordReport.h"

#include "report/RecordingCanvas.h"

namespace {

constexpr size_t kReservedOperations = 8192;

}  // namespace

RecordedReport RecordReport(const CVELMORDoc& doc, const ReportPass& setup,
                            TextMeasurer& measurer) {
  RecordedReport report;
  report.pass = setup;
  report.results = Calculate(doc);
  RecordingCanvas canvas(measurer);
  // Room for a long report at once: growing the list step by step costs more than the pass.
  canvas.List().ops.reserve(kReservedOperations);
  report.pass.OnDraw(canvas, &doc, report.results);
  report.list = canvas.TakeList();
  report.list.pageCount = report.pass.pageCount;
  return report;
}

RecordedReport UndrawnReport(const CVELMORDoc& doc) {
  RecordedReport report;
  report.results = Calculate(doc);
  report.pass.pageCount = report.list.pageCount = ReportPageCount(doc, report.results);
  return report;
}
