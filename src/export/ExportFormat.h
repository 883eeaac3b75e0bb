// The report's export formats and the files an export writes. Paths are the
// system's bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/VelmorDoc.h"

enum class ExportFormat { Pdf, Svg, Png, Text, Json };

// Which writer makes a PDF export.
enum class PdfEngine {
  Velmor,  // the program's own, on the display list
  Qt,      // Qt's PDF engine, through a painter
};
// "velmor" or "qt".
std::optional<PdfEngine> PdfEngineNamed(std::string_view name);

// "pdf", "svg", "png", "txt" or "json", in any letter case.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);
// By the file name's extension, in any letter case.
std::optional<ExportFormat> ExportFormatOfPath(std::string_view path);
std::string ExtensionOf(ExportFormat format);

// Whether the export is painted through Qt Gui (PNG pages, Qt's PDF engine);
// every other export is written by the core alone.
bool PaintedByQt(ExportFormat format, PdfEngine engine);

// The files an export to `path` writes. PDF, text and JSON write `path`
// itself; SVG and PNG write one file per page, `name-1.png`, `name-2.png` …
// (numbered even for a one-page report, so a script finds page 1 under the
// same name whatever the page count). An extension of the format's own is
// replaced, any other kept: "a.png" gives "a-1.png", "a.out" "a.out-1.png".
std::vector<std::string> ExportFiles(const std::string& path, ExportFormat format, int pageCount);
// The page files of an earlier SVG or PNG export to `path` beyond
// `pageCount`: page pageCount + 1, + 2 … as long as they are there.
std::vector<std::string> StalePages(const std::string& path, ExportFormat format, int pageCount);

// The title of an exported document: the job title, and the project file's
// name in brackets when there is one.
std::string ExportTitle(const CVELMORDoc& doc, const std::string& projectFile);
