/*
 * Draws a report line as up to three styled pieces, each with a font and vertical shift chosen
 * from its style code, advancing x by each piece's measured width; ValueRun then appends a
 * formatted number in the plain font at the line's own y. Both keep a line scope open on the
 * canvas while drawing, so pieces shifted off y still belong to line y.
 */
#include "report/TextRuns.h"

#include "report/GreekLetters.h"
#include "report/NumberFormat.h"

namespace {

constexpr int kRunHeight = 19;

struct PieceFont {
  Font font;
  int shift;  // added to the line's y when drawing
  bool greek;
};

// Sizes and shifts scale with h = 19: a subscript is 13 high and drawn 7 lower, Greek is 23 high
// and drawn 5 higher, and kGreekText rises by 1 only in value runs.
PieceFont FontFor(int style, int weight, bool valueRun) {
  const int h = kRunHeight;
  switch (style) {
    case kSubscript:
      return {{"Times New Roman", static_cast<int>(0.7 * h), weight}, static_cast<int>(0.4 * h),
              false};
    case kGreek:
      return {{"Symbol", h + 4, weight}, -static_cast<int>(0.3 * h), true};
    case kGreekText:
      return {{"Symbol", h, weight}, valueRun ? -static_cast<int>(0.1 * h) : 0, true};
    case kSuperscript:
      return {{"Times New Roman", static_cast<int>(0.7 * h), weight}, -5, false};
    default:
      return {{"Times New Roman", h, weight}, 0, false};
  }
}

int DrawPieces(ReportCanvas& dc, int x, int y, const std::string_view (&pieces)[3],
               const int (&styles)[3], int weight, bool valueRun) {
  for (int k = 0; k < 3; ++k) {
    // An empty piece is skipped before any font is selected, so it neither draws nor moves x.
    if (pieces[k].empty()) continue;
    const PieceFont pf = FontFor(styles[k], weight, valueRun);
    dc.SelectFont(pf.font);
    // The width is measured after SymbolToUnicode, so a Greek piece advances by the width of its
    // converted text.
    const std::string text = pf.greek ? SymbolToUnicode(pieces[k]) : std::string(pieces[k]);
    const TextSize size = dc.GetTextExtent(text);
    dc.TextOut(x, y + pf.shift, text);
    x += size.width;
  }
  return x;
}

// Any name other than "bold" gives the normal weight 400.
int WeightOf(std::string_view weightName) { return weightName == "bold" ? 700 : 400; }

// Tells a recording canvas which line the shifted pieces belong to.
struct LineScope {
  ReportCanvas& dc;
  LineScope(ReportCanvas& canvas, int y) : dc(canvas) { dc.BeginLine(y); }
  ~LineScope() { dc.EndLine(); }
};

}  // namespace

int TextRun(ReportCanvas& dc, int x, int y, int /*height*/, std::string_view piece1, int style1,
            std::string_view piece2, int style2, std::string_view piece3, int style3,
            std::string_view weightName) {
  LineScope line(dc, y);
  const std::string_view pieces[3] = {piece1, piece2, piece3};
  const int styles[3] = {style1, style2, style3};
  return DrawPieces(dc, x, y, pieces, styles, WeightOf(weightName), false);
}

int ValueRun(ReportCanvas& dc, int x, int y, int /*height*/, std::string_view piece1, int style1,
             std::string_view piece2, int style2, std::string_view piece3, int style3,
             double value, const char* format, std::string_view weightName) {
  LineScope line(dc, y);
  const std::string_view pieces[3] = {piece1, piece2, piece3};
  const int styles[3] = {style1, style2, style3};
  const int weight = WeightOf(weightName);
  x = DrawPieces(dc, x, y, pieces, styles, weight, true);
  dc.SelectFont({"Times New Roman", kRunHeight, weight});
  const std::string text = FormatValue(format, value);
  const TextSize size = dc.GetTextExtent(text);
  dc.TextOut(x, y, text);
  return x + size.width;
}
