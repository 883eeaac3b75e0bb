#include "report/blocks/SummaryBlock.h"

#include <array>
#include <cmath>
#include <string>

#include "report/BlockLine.h"
#include "report/CheckSummary.h"
#include "report/NumberFormat.h"
#include "report/ReportWriter.h"
#include "report/TextRuns.h"

namespace {

// Column rules, from the table's left rule to its right one.
constexpr std::array<int, 7> kRules = {45, 175, 320, 475, 630, 700, 830};
constexpr int kCellInset = 5;

void Rule(ReportWriter& p, int x1, int y1, int x2, int y2) {
  p.Canvas().MoveTo(x1, y1);
  p.Canvas().LineTo(x2, y2);
}

int Column(int i) { return kRules[i] + kCellInset; }

// Ends a row that starts at lineY: its bottom rule and its column rules, and
// a top rule when the row is the first on its page.
void RuleRow(ReportWriter& p, bool firstOnPage) {
  const int top = p.lineY;
  const int bottom = top + p.lineStep;
  if (firstOnPage) Rule(p, kRules.front(), top, kRules.back(), top);
  Rule(p, kRules.front(), bottom, kRules.back(), bottom);
  for (int x : kRules) Rule(p, x, top, x, bottom);
}

// A demand or capacity with its unit; small values keep three decimals. A
// value that is not a number is a dash, as its η is.
std::string Quantity(double value, const std::string& unit) {
  if (!std::isfinite(value)) return "—";
  const char* format = std::fabs(value) < 10 ? "%.3f" : "%.1f";
  return FormatValue(format, value) + " " + unit;
}

void CheckName(ReportWriter& p, int x, int y, const CheckRecord& check, std::string_view weight) {
  const CheckNameParts name = SplitCheckName(check.name);
  const std::string base = name.base + " ";
  BlockLine line(p, x, y, weight);
  if (name.greek)
    line.Sym(base);
  else
    line.T(base);
  line.Sub(name.subscript).T(name.rest);
}

void HeaderRow(ReportWriter& p) {
  const int y = p.lineY + 2;
  BlockLine(p, Column(0), y).T("Kontroll");
  BlockLine(p, Column(1), y).T("EVS-EN 1992-1-1");
  BlockLine(p, Column(2), y).T("E ").Sub("d");
  BlockLine(p, Column(3), y).T("R ").Sub("d");
  BlockLine(p, Column(4), y).Sym("h");
  BlockLine(p, Column(5), y).T("Otsus");
}

// After the name of a check whose block this report does not print (a name
// without subscript already ends in a blank). The mark is set in the largest
// size, up to the text's, at which name and mark stay inside the first column.
constexpr int kLeastMarkSize = 10;

void NotPrintedMark(ReportWriter& p, int y, const CheckRecord& check) {
  const CheckNameParts name = SplitCheckName(check.name);
  const std::string_view mark =
      name.subscript.empty() && name.rest.empty() ? "(ei trükita)" : " (ei trükita)";
  ReportCanvas& dc = p.Canvas();
  const int room = kRules[1] - kCellInset - p.runX;
  int size = p.textHeight;
  for (; size > kLeastMarkSize; --size) {
    dc.SelectFont({"Times New Roman", size, 400});
    if (dc.GetTextExtent(mark).width <= room) break;
  }
  dc.SelectFont({"Times New Roman", size, 400});
  dc.BeginLine(y);
  dc.TextOut(p.runX, y + (p.textHeight - size + 1) / 2, mark);
  dc.EndLine();
}

void CheckRow(ReportWriter& p, const CheckRecord& check, bool printed) {
  const int y = p.lineY + 2;
  if (!check.passed) p.Canvas().SetTextColor(kRed);
  CheckName(p, Column(0), y, check, kNormal);
  if (!printed) NotPrintedMark(p, y, check);
  BlockLine(p, Column(1), y).T(check.clause);
  BlockLine(p, Column(2), y).T(Quantity(check.E_d, check.unit));
  BlockLine(p, Column(3), y).T(Quantity(check.R_d, check.unit));
  BlockLine(p, Column(4), y).T(UtilisationText(check));
  BlockLine(p, Column(5), y).T(check.passed ? "Korras!" : "Ei rahulda!");
  p.Canvas().SetTextColor(kBlack);
}

void GoverningLine(ReportWriter& p, const std::vector<CheckRecord>& checks) {
  const CheckRecord& governing = *GoverningCheck(checks);
  const bool passed = AllChecksPassed(checks);
  const int L = p.leftMargin;
  if (!passed) p.Canvas().SetTextColor(kRed);
  BlockLine(p, L, kBold).T("Määrav kontroll: ");
  CheckName(p, p.runX, p.lineY, governing, kBold);
  BlockLine(p, p.runX, kBold)
      .T(",  ")
      .Sym("h")
      .T(" = " + UtilisationText(governing))
      .T(passed ? "     Ristlõige rahuldab kõiki kontrolle.  Korras!"
                : "     Ristlõige ei rahulda kõiki kontrolle.  Ei rahulda!");
  p.Canvas().SetTextColor(kBlack);
}

}  // namespace

void PrintSummaryBlock(ReportWriter& p, const std::vector<CheckRecord>& checks,
                       const std::function<bool(std::string_view)>& printed) {
  if (checks.empty()) return;
  const int step = p.lineStep;
  const int rows = static_cast<int>(checks.size());
  // Title, header, rows and the governing line stay on one page: the title's
  // advance asks room for all of them. A table taller than a whole page
  // starts on a new page and continues row by row.
  p.NextLine();
  p.lineY = p.NextLine(step, (rows + 4) * step);
  BlockLine(p, p.leftMargin + 10, kBold).T("KONTROLLIDE KOKKUVÕTE");

  int page = p.pageIndex;
  p.NextLine();
  HeaderRow(p);
  RuleRow(p, true);
  for (const CheckRecord& check : checks) {
    p.NextLine();
    CheckRow(p, check, printed(check.block));
    RuleRow(p, p.pageIndex != page);
    page = p.pageIndex;
  }
  p.NextLine();
  p.NextLine();
  GoverningLine(p, checks);
  p.NextLine();
}
