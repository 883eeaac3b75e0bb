// The report's file exports: PDF, SVG, PNG, plain text and JSON.
#pragma once

#include <QString>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "export/CoreExport.h"
#include "export/ExportFormat.h"
#include "io/SafeOutput.h"
#include "render/RecordReport.h"
#include "report/TextCells.h"

// Paths are the system's bytes and errors UTF-8, as in src/io.
//
// Writes the report in `format` to the files of ExportFiles, safely (see
// io/SafeOutput.h): on failure every file there before is as it was, no
// temporary file is left, and `error` gets a one-line reason naming the file.
// SVG and PNG pages are all written before any replaces its old page; the
// stale pages of a longer earlier export go only after that.
// `projectFile`, when given, names the project's file in the document title.
// `fonts` is the cache the report was recorded with (a thread of its own
// passes its own).
bool ExportReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                  const std::string& path, std::string* error,
                  const std::string& projectFile = std::string(),
                  PdfEngine pdfEngine = PdfEngine::Velmor, QtFonts& fonts = SharedQtFonts());

// ExportReport's first half: writes every file of the export to its temporary
// in `output` and stops there. Committing `output` with
// StalePages(path, format, report.list.pageCount) finishes the export;
// dropping it leaves every file as it was. On failure `error` has the reason
// and `output` is only to be dropped.
bool StageReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                 const std::string& path, OutputFiles& output, std::string* error,
                 const std::string& projectFile = std::string(),
                 PdfEngine pdfEngine = PdfEngine::Velmor, QtFonts& fonts = SharedQtFonts());

// The whole report as a PDF: one A4 portrait page per report page, titled with
// the job title. With a creation time the file is the same bytes in every run
// (with Qt's engine, provided the process called
// QHashSeed::setDeterministicGlobalSeed() first: Qt orders the embedded fonts
// by a hash).
bool ExportPdf(const DisplayList& list, const QString& title,
               std::optional<std::time_t> creationTime, const std::string& path, std::string* error,
               PdfEngine engine = PdfEngine::Velmor, QtFonts& fonts = SharedQtFonts());
bool ExportSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& title, const std::string& path, std::string* error,
                   QtFonts& fonts = SharedQtFonts());
// About 150 dpi on A4 paper, white background.
bool ExportPngPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const std::string& path, std::string* error, QtFonts& fonts = SharedQtFonts());
