// File › Export PDF: the report as a PDF file, one page per report page.
#pragma once

#include <QString>

#include "report/DisplayList.h"

struct PdfInfo {
  QString jobTitle;     // the project's job title
  QString projectFile;  // the project file's name; empty for a new project
};

// Writes the PDF; on failure returns false with a reason naming the file.
bool ExportReportPdf(const DisplayList& report, const QString& path, const PdfInfo& info,
                     QString* error);
