// The printer the print commands share, so Print Setup carries over.
#pragma once

#include <ctime>
#include <functional>

#include "model/VelmorDoc.h"
#include "report/DisplayList.h"

class QPagedPaintDevice;
class QPrinter;

QPrinter& SharedPrinter();

// The clock of printing; tests set a fixed one.
std::function<std::time_t()>& PrintClock();

// The report as paper shows it: a fresh pass whose footer carries the time of
// printing (local time), without the screen's dashed page edges.
DisplayList RecordPrintedReport(const CVELMORDoc& doc);

// One sheet per report page of `list`, on a printer or a PDF file; with a
// printer whose dialog chose a page range, only those pages.
void PrintReport(QPagedPaintDevice& device, const DisplayList& list);
