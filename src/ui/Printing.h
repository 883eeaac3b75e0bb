// The printer the print commands share, so Print Setup carries over.
#pragma once

#include "report/DisplayList.h"

class QPagedPaintDevice;
class QPrinter;

QPrinter& SharedPrinter();

// One sheet per report page of `list`, on a printer or a PDF file; with a
// printer whose dialog chose a page range, only those pages.
void PrintReport(QPagedPaintDevice& device, const DisplayList& list);
