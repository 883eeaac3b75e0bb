// The red block "RISTLÕIKE ANDMED EI OLE VÕIMALIKUD": each fault of a section
// that cannot exist, in words with its numbers.
#pragma once

#include "calc/SectionValidity.h"

class ReportWriter;

void PrintSectionValidityBlock(ReportWriter& w, const SectionValidity& validity);
