/*
 * Emits one row giving the negative M_Ed to one decimal in kNm and saying that the top bars govern
 * d, ρ_l and z.
 */
#include "report/blocks/HoggingShearRow.h"

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

void PrintHoggingShearRow(ReportWriter& w, double M_Ed) {
  w.NextLine();
  BlockLine(w, w.leftMargin)
      .T("Negatiivne paindemoment M ")
      .Sub("Ed ")
      .T(" = ")
      .Val(M_Ed, "%3.1lf kNm")
      .T(": tõmmatud on ülemine armatuur, d, ")
      .Sym("r ")
      .Sub("l ")
      .T(" ja z on selle järgi");
}
