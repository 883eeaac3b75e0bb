#include "report/blocks/SectionValidityBlock.h"

#include <string>

#include "report/ReportWriter.h"
#include "report/RunPieces.h"

// Red from the heading's advance on, so a block that opens a page is red.
void PrintSectionValidityBlock(ReportWriter& w, const SectionValidity& validity) {
  const int L = w.leftMargin;
  w.NextLine();
  w.NextLine();
  w.Canvas().SetTextColor(kRed);
  Text(w, L + 10, w.lineY, {Txt("RISTLÕIKE ANDMED EI OLE VÕIMALIKUD")}, kBold);
  w.NextLine();
  for (const std::string& fault : validity.faults) {
    w.NextLine();
    w.Canvas().SetTextColor(kRed);
    Text(w, L, w.lineY, {Txt("– "), Txt(fault)});
  }
  w.NextLine();
  w.NextLine();
  w.Canvas().SetTextColor(kRed);
  Text(w, L, w.lineY,
       {Txt("Sellise ristlõike kandevõimet ei saa arvutada: ükski kontroll ei rahulda.")}, kBold);
  w.Canvas().SetTextColor(kBlack);
  w.NextLine();
}
