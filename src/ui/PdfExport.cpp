/*
 * Writes the report as an A4 portrait PDF at 600 dpi with 10 mm margins, drawing the pages through
 * PrintReport.
 */
#include "ui/PdfExport.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "ui/Printing.h"

bool ExportReportPdf(const DisplayList& report, const QString& path, const PdfInfo& info,
                     QString* error) {
  // Through a temporary file, so a failed export leaves an older PDF whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  {
    // The writer lives in this inner scope, so it is gone before the file is committed.
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    const QString source = QFileInfo(info.projectFile).fileName();
    // A job title "Tala" with the project file "/p/tala.vel" gives "Tala (tala.vel)"; with no
    // project file, only the job title.
    writer.setTitle(source.isEmpty() ? info.jobTitle
                                     : QStringLiteral("%1 (%2)").arg(info.jobTitle, source));
    writer.setCreator(QStringLiteral("VELMOR 1.0"));
    PrintReport(writer, report);
  }
  // When the commit fails, the error names the path and false is returned.
  if (!file.commit()) {
    if (error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}
