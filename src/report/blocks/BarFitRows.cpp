/*
 * Walks the layers of a bar fit and prints a failed check row for each failing across or between
 * distance, then, once any row was printed, one note line on the unknown aggregate size.
 */
#include "report/blocks/BarFitRows.h"

#include <string>

#include "report/BlockLine.h"
#include "report/ReportWriter.h"

namespace {

std::string LayerName(const BarLayer& layer) {
  // A top layer is named S, any other T, followed by its row number, so top row 2 gives S2.
  return (layer.top ? "S" : "T") + std::to_string(layer.row);
}

void FailedRow(ReportWriter& w, const std::string& what, double clear, double required) {
  w.NextLine();
  BlockLine::CheckRow(w, w.leftMargin, false)
      .T(what)
      .Val(clear, " = %3.1lf mm < max(Ø; 20 mm)")
      .Val(required, " = %3.1lf mm       Ei rahulda!");
}

}  // namespace

void PrintBarFitRows(ReportWriter& w, const BarFit& fit) {
  bool failed = false;
  for (const LayerFit& f : fit.layers) {
    const std::string name = LayerName(f.layer);
    // A row is printed only when the layer is flagged for that distance and its check failed; the
    // between row follows the same rule.
    if (f.across && !f.acrossCheck.passed) {
      const std::string what = "Kiht " + name + ": varraste vaba vahe (b - n×Ø)/(n - 1)";
      FailedRow(w, what, f.clear, f.required);
      failed = true;
    }
    if (f.between && !f.betweenCheck.passed) {
      const std::string what = "Kiht " + name + ": vaba vahe eelmise kihiga";
      FailedRow(w, what, f.gap, f.gapRequired);
      failed = true;
    }
  }
  if (!failed) return;
  w.NextLine();
  BlockLine(w, w.leftMargin)
      .T("Täitematerjali tera suurus d ")
      .Sub("g ")
      .T(" ei ole teada: tingimus d ")
      .Sub("g ")
      .T(" + 5 mm jääb kontrollimata");
}
