// The report's export formats and the files an export writes.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/VelmorDoc.h"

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

// Whether the export is painted through Qt Gui (PNG pages, Qt's PDF engine);
// every other export is written by the core alone.
bool PaintedByQt(ExportFormat format, PdfEngine engine);

// The files an export to `path` writes. PDF, text and JSON write `path`
// itself; SVG and PNG write one file per page, `name-1.png`, `name-2.png` …
// (numbered even for a one-page report, so a script finds page 1 under the
// same name whatever the page count). An extension of the format's own is
// replaced, any other kept: "a.png" gives "a-1.png", "a.out" "a.out-1.png".
QStringList ExportFiles(const QString& path, ExportFormat format, int pageCount);
// The page files of an earlier SVG or PNG export to `path` beyond
// `pageCount`: page pageCount + 1, + 2 … as long as they are there.
QStringList StalePages(const QString& path, ExportFormat format, int pageCount);

// The title of an exported document: the job title, and the project file's
// name in brackets when there is one.
QString ExportTitle(const CVELMORDoc& doc, const QString& projectFile);
