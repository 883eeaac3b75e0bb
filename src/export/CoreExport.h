// The exports the core writes without Qt Gui: the program's own PDF, SVG
// pages, text and JSON.
#pragma once

#include <string>
#include <string_view>

#include "export/ExportFormat.h"
#include "io/ReportSettings.h"
#include "io/SafeOutput.h"
#include "report/RecordReport.h"
#include "report/fonts/TextShaper.h"

// One report pass recorded with the installation's report settings, its
// texts measured by `measurer`.
RecordedReport RecordReport(const CVELMORDoc& doc, const ReportSettings& settings,
                            TextMeasurer& measurer);

// The failure of one output file, as the exports report it: "path: reason".
std::string ExportFailure(const std::string& path, std::string_view reason);

// Adds `bytes` as `path` to `output`; false, with the reason in `error`, when it cannot.
bool AddExportFile(OutputFiles& output, const std::string& path, std::string_view bytes,
                   std::string* error);

// StageReport (render/Export.h) for every export not PaintedByQt, with the
// texts shaped by `shaper` (the one the report was recorded with). Asked for
// one painted by Qt it stages nothing and fails.
bool StageReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                 const std::string& path, OutputFiles& output, std::string* error,
                 const std::string& projectFile, PdfEngine pdfEngine, TextShaper& shaper);
