/*
 * Stages the exports the core writes alone: the program's PDF, text, JSON and one SVG file per
 * page. StageReport picks the writer by format and passes each file's bytes to AddExportFile,
 * which adds them to `output` and copies its error out on failure. The files are only staged;
 * committing them is left to the caller, as RunExports does. RecordReport turns the installation's
 * settings into a ReportPass before recording.
 */
#include "export/CoreExport.h"

#include <vector>

#include "io/ShownName.h"
#include "report/JsonExport.h"
#include "report/TextCells.h"
#include "report/TextExport.h"
#include "report/pdf/PdfReport.h"
#include "report/svg/SvgPage.h"

RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings,
                            TextMeasurer& measurer) {
  ReportPass setup;
  setup.letterhead = settings.letterhead;
  // The UTC flag is copied only together with a footer time; without one, both keep the pass's own
  // values.
  if (settings.footerTime) {
    setup.footerTime = settings.footerTime;
    setup.footerTimeUtc = settings.footerTimeUtc;
  }
  setup.pageSeparators = settings.pageSeparators;
  return RecordReport(doc, setup, measurer);
}

std::string ExportFailure(const std::string& path, std::string_view reason) {
  return ShownPath(path) + ": " + std::string(reason);
}

bool AddExportFile(OutputFiles& output, const std::string& path, std::string_view bytes,
                   std::string* error) {
  if (output.Add(path, bytes)) return true;
  if (error) *error = output.Error();
  return false;
}

bool StageReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                 const std::string& path, OutputFiles& output, std::string* error,
                 const std::string& projectFile, PdfEngine pdfEngine, TextShaper& shaper) {
  // PNG and Qt's PDF fail here before anything is staged, e.g. with "out.png: this export needs
  // Qt's painting".
  if (PaintedByQt(format, pdfEngine)) {
    if (error) *error = ExportFailure(path, "this export needs Qt's painting");
    return false;
  }
  const std::string title = ExportTitle(doc, projectFile);
  switch (format) {
    case ExportFormat::Pdf: {
      // The PDF carries a creation time only when the footer time is in UTC; a local footer time
      // leaves it empty.
      const std::optional<std::time_t> created =
          report.pass.footerTimeUtc ? report.pass.footerTime : std::nullopt;
      return AddExportFile(
          output, path, WriteReportPdf(report.list, {title, "VELMOR 1.0", created}, shaper), error);
    }
    case ExportFormat::Text:
      return AddExportFile(output, path, ExportText(report.list), error);
    case ExportFormat::Json:
      return AddExportFile(output, path, ExportJson(doc, report.results, report.list.pageCount),
                           error);
    case ExportFormat::Svg: {
      // All pages or none: each page goes to a temporary file, and they
      // replace the old pages only once every one was written.
      const std::vector<std::string> files = ExportFiles(path, format, report.list.pageCount);
      // The text cells are planned once and shared by every page.
      const std::vector<CellPaint> cells = PlanTextCells(report.list);
      for (size_t page = 0; page < files.size(); ++page)
        if (!AddExportFile(
                output, files[page],
                WriteSvgPage(report.list, cells, static_cast<int>(page), title, shaper.Fonts()),
                error))
          return false;
      return true;
    }
    // PNG is always PaintedByQt, so the check at the top has already returned for it.
    case ExportFormat::Png:
      break;
  }
  return false;
}
