// The printer the print commands share, so Print Setup carries over.
#pragma once

#include "report/DisplayList.h"

class QPrinter;

QPrinter& SharedPrinter();

// One sheet per report page of `list`.
void PrintReport(QPrinter& printer, const DisplayList& list);
