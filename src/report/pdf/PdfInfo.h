// The document information dictionary of a PDF report.
#pragma once

#include <string>

#include "report/pdf/PdfReport.h"

namespace pdf {

// "<</Title … /Creator … /Producer … /CreationDate (D:…)>>": a given creation
// time in UTC ("Z"), the clock's time in the local zone with its offset.
std::string InfoDictionary(const PdfDocumentInfo& info);

}  // namespace pdf
