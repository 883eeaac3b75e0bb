/*
 * Replaces a PDF's first /CreationDate string with a fixed UTC instant, returning the bytes
 * unchanged when the key or its closing parenthesis is missing.
 */
#include "render/PdfMetadata.h"

#include <QDateTime>

QByteArray WithCreationDate(QByteArray pdf, std::time_t when) {
  const QByteArray key = "/CreationDate (";
  const qsizetype start = pdf.indexOf(key);
  if (start < 0) return pdf;
  const qsizetype from = start + key.size();
  const qsizetype to = pdf.indexOf(')', from);
  if (to < 0) return pdf;
  const QByteArray stamp = "D:" + QDateTime::fromSecsSinceEpoch(when, Qt::UTC)
                                      .toString(QStringLiteral("yyyyMMddHHmmss"))
                                      .toLatin1();
  // Qt writes "Z" for UTC and +HH'mm' for other zones; either says UTC here.
  for (const QByteArray& date : {stamp + "Z", stamp + "+00'00'"}) {
    // "D:", 14 digits and "Z" make 17 bytes, and with "+00'00'" they make 23, so only the form
    // matching the old length is written.
    if (date.size() == to - from) {
      pdf.replace(from, date.size(), date);
      break;
    }
  }
  return pdf;
}
