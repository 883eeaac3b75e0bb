#include "report/blocks/SectionValidityBlock.h"

#include <string>

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

// Red from the heading's advance on, so a block that opens a page is red.
void PrintSectionValidityBlock(ReportWriter& w, const SectionValidity& validity) {
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  w.Canvas().SetTextColor(kRed);
  BlockLine(w, L + 10, kBold).T("RISTLÕIKE ANDMED EI OLE VÕIMALIKUD");
  w.NextLine();
  for (const std::string& fault : validity.faults) {
    w.NextLine();
    w.Canvas().SetTextColor(kRed);
    BlockLine(w, L).T("– ").T(fault);
  }
  w.NextLine();
  w.NextLine();
  w.Canvas().SetTextColor(kRed);
  BlockLine(w, L, kBold)
      .T("Sellise ristlõike kandevõimet ei saa arvutada: ükski kontroll ei rahulda.");
  w.Canvas().SetTextColor(kBlack);
  w.NextLine();
}
