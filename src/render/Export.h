// The report's file exports: PDF, SVG, PNG, plain text and JSON.
#pragma once

#include <QString>
#include <QStringList>
#include <ctime>
#include <optional>
#include <vector>

#include "io/SafeOutput.h"
#include "render/RecordReport.h"
#include "report/TextCells.h"

enum class ExportFormat { Pdf, Svg, Png, Text, Json };

// Which writer makes a PDF export.
enum class PdfEngine {
  Velmor,  // the program's own, on the display list
  Qt,      // Qt's PDF engine, through a painter
};
// "velmor" or "qt".
std::optional<PdfEngine> PdfEngineNamed(const QString& name);

// "pdf", "svg", "png", "txt" or "json".
std::optional<ExportFormat> ExportFormatNamed(const QString& name);
// By the file name's extension, in any letter case.
std::optional<ExportFormat> ExportFormatOfPath(const QString& path);
QString ExtensionOf(ExportFormat format);

// The files an export to `path` writes. PDF, text and JSON write `path`
// itself; SVG and PNG write one file per page, `name-1.png`, `name-2.png` …
// (numbered even for a one-page report, so a script finds page 1 under the
// same name whatever the page count). An extension of the format's own is
// replaced, any other kept: "a.png" gives "a-1.png", "a.out" "a.out-1.png".
QStringList ExportFiles(const QString& path, ExportFormat format, int pageCount);
// The page files of an earlier SVG or PNG export to `path` beyond
// `pageCount`: page pageCount + 1, + 2 … as long as they are there.
QStringList StalePages(const QString& path, ExportFormat format, int pageCount);

// Writes the report in `format` to the files of ExportFiles, safely (see
// io/SafeOutput.h): on failure every file there before is as it was, no
// temporary file is left, and `error` gets a one-line reason naming the file.
// SVG and PNG pages are all written before any replaces its old page; the
// stale pages of a longer earlier export go only after that.
// `projectFile`, when given, names the project's file in the document title.
// `fonts` is the cache the report was recorded with (a thread of its own
// passes its own).
bool ExportReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                  const QString& path, QString* error, const QString& projectFile = QString(),
                  PdfEngine pdfEngine = PdfEngine::Velmor, QtFonts& fonts = SharedQtFonts());

// ExportReport's first half: writes every file of the export to its temporary
// in `output` and stops there. Committing `output` with
// StalePages(path, format, report.list.pageCount) finishes the export;
// dropping it leaves every file as it was. On failure `error` has the reason
// and `output` is only to be dropped.
bool StageReport(const RecordedReport& report, const CVELMORDoc& doc, ExportFormat format,
                 const QString& path, OutputFiles& output, QString* error,
                 const QString& projectFile = QString(), PdfEngine pdfEngine = PdfEngine::Velmor,
                 QtFonts& fonts = SharedQtFonts());

// The title of an exported document: the job title, and the project file's
// name in brackets when there is one.
QString ExportTitle(const CVELMORDoc& doc, const QString& projectFile);

// The whole report as a PDF: one A4 portrait page per report page, titled with
// the job title. With a creation time the file is the same bytes in every run
// (with Qt's engine, provided the process called
// QHashSeed::setDeterministicGlobalSeed() first: Qt orders the embedded fonts
// by a hash).
bool ExportPdf(const DisplayList& list, const QString& title,
               std::optional<std::time_t> creationTime, const QString& path, QString* error,
               PdfEngine engine = PdfEngine::Velmor, QtFonts& fonts = SharedQtFonts());
bool ExportSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& title, const QString& path, QString* error,
                   QtFonts& fonts = SharedQtFonts());
// About 150 dpi on A4 paper, white background.
bool ExportPngPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                   const QString& path, QString* error, QtFonts& fonts = SharedQtFonts());
