#include "report/DataBlocks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "report/ReportWriter.h"
#include "report/RunPieces.h"
#include "report/TextRuns.h"
#include "report/blocks/BarFitRows.h"

namespace {

void Rule(ReportWriter& p, int x1, int y1, int x2, int y2) {
  p.Canvas().MoveTo(x1, y1);
  p.Canvas().LineTo(x2, y2);
}

struct LayerTable {
  const char* title;
  int layers;
  const LayerValues& phi;
  const LayerValues& bars;
  const LayerValues& gap;
};

// The header row of a layer table at left margin L. Each header keeps its
// place and stays short of the next column's rule: the headers share the
// largest size, up to the text height, at which all of them fit, and a
// header too long even at the least size is set on two lines.
void PrintLayerHeaders(ReportWriter& p, int L, int rowY) {
  struct Header {
    const char* text;
    int x, rule;
  };
  const Header headers[] = {{"Kihi nr", L, L + 46},
                            {"Raua Ø mm", L + 50, L + 126},
                            {"Rauade arv", L + 130, L + 206},
                            {"Puhas vahe mm", L + 210, L + 320}};
  constexpr int kGap = 2;  // between a header's end and the next rule
  constexpr int kLeastSize = 12;
  ReportCanvas& dc = p.Canvas();
  auto fits = [&](const Header& h, int size) {
    dc.SelectFont({"Times New Roman", size, 400});
    return dc.GetTextExtent(h.text).width <= h.rule - h.x - kGap;
  };
  int size = 19;
  while (size > kLeastSize && !std::all_of(std::begin(headers), std::end(headers),
                                           [&](const Header& h) { return fits(h, size); }))
    --size;

  dc.BeginLine(rowY);
  for (const Header& h : headers) {
    if (fits(h, size)) {
      dc.SelectFont({"Times New Roman", size, 400});
      dc.TextOut(h.x, rowY + (19 - size + 1) / 2, h.text);
      continue;
    }
    // Two lines of half the row each, split at the last blank.
    const std::string_view text = h.text;
    const std::size_t blank = text.rfind(' ');
    constexpr int kHalf = 11;
    dc.SelectFont({"Times New Roman", kHalf, 400});
    dc.TextOut(h.x, rowY, text.substr(0, blank));
    if (blank != std::string_view::npos) dc.TextOut(h.x, rowY + kHalf, text.substr(blank + 1));
  }
  dc.EndLine();
}

// One table at the current leftMargin: title line, header row, one row per
// layer. The caller has made room for the whole table below the title, so
// the lines inside it advance without a page break.
void PrintLayerTable(ReportWriter& p, const LayerTable& t) {
  const int L = p.leftMargin;
  const int step = p.lineStep;
  auto advance = [&p, step] {
    p.pageLineY += step;
    p.lineY += step;
  };
  Text(p, L + 50, p.lineY, {Txt(t.title)});
  advance();
  PrintLayerHeaders(p, L, p.lineY);
  Rule(p, L - 5, p.lineY, L + 320, p.lineY);
  advance();
  Rule(p, L - 5, p.lineY, L + 320, p.lineY);

  const int layers = std::clamp(t.layers, 0, kLayerRows - 1);
  for (int i = 0; i < layers; ++i) {
    const int cellY = p.lineY + step * i + 2;
    Value(p, L + 20, cellY, {}, i + 1, "%1.0lf");
    Value(p, L + 75, cellY, {}, t.phi[i + 1], "%3.1lf");
    Value(p, L + 150, cellY, {}, t.bars[i + 1], "%3.1lf");
    Value(p, L + 240, cellY, {}, t.gap[i + 1], "%3.1lf");
  }
  for (int i = 1; i <= layers; ++i) Rule(p, L - 5, p.lineY + step * i, L + 320, p.lineY + step * i);
  for (int x : {L - 5, L + 46, L + 126, L + 206, L + 320})
    Rule(p, x, p.lineY - step, x, p.lineY + step * layers);
}

// The tension and compression tables side by side, starting on the next
// line. The titles' advance asks room for one line, as every line does; the
// tables draw their rows below it without a page break, so when they would
// run past the page frame both move, titles and all, to the next page.
void PrintLayerTables(ReportWriter& p, const CalcWorkspace& ws) {
  const int step = p.lineStep;
  const int rows = std::clamp(std::max(ws.layersT, ws.layersC), 0, kLayerRows - 1);
  p.lineY = p.NextLine(step, step);
  if (!LayerTablesFit(p.pageLineY, rows, step)) {
    p.pageLineY -= step;
    p.lineY = p.NextLine(step, LayerTablesHeight(rows, step));
  }

  const int tableTopY = p.lineY;
  const int tableTopPageY = p.pageLineY;
  PrintLayerTable(p, {"TÕMBEARMATUUR", ws.layersT, ws.phiT, ws.barsT, ws.gapT});
  p.lineY = tableTopY;
  p.pageLineY = tableTopPageY;
  p.leftMargin += 400;
  PrintLayerTable(p, {"SURVEARMATUUR", ws.layersC, ws.phiC, ws.barsC, ws.gapC});
  p.leftMargin = 50;

  const int below = (rows + 2) * step + 3;
  p.lineY = tableTopY + below;
  p.pageLineY = tableTopPageY + below;
  p.NextLine();
}

}  // namespace

int LayerTablesHeight(int rows, int lineStep) { return (2 + std::max(rows, 0)) * lineStep; }

bool LayerTablesFit(int titlePageLineY, int rows, int lineStep) {
  return titlePageLineY + LayerTablesHeight(rows, lineStep) <= kPageFrameFoot;
}

void PrintDepthsAndAreas(ReportWriter& p, const DepthsAndAreas& rows) {
  const int L = p.leftMargin;
  Value(p, L, p.lineY, {Txt("Tõmbearmatuuri kasuskõrgus d ")}, rows.d, " = %3.2llf mm");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Survearmatuuri kasuskõrgus d' ")}, rows.d2, " = %3.2llf mm");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Tõmbearmatuuri pindala A "), Sub("s ")}, rows.A_s, " = %3.2llf mm²");
  p.NextLine();
  Value(p, L, p.lineY,
        {Txt("Ristlõike deformatsioonide "), GrkText("e "),
         Txt("0 - joone asukoht ilma survearmatuurita x ")},
        rows.x_0, " = %3.3llf mm");
  p.NextLine();
  if (rows.barsLeftOut)
    Value(p, L, p.lineY, {Txt("NB! Survearmatuuri kasuskõrgus d'> x siis arvutustes As' ")},
          rows.A_s2, " = %3.1llf mm²", kBold);
  else
    Value(p, L, p.lineY, {Txt("Survearmatuuri pindala A' "), Sub("s ")}, rows.A_s2,
          " = %3.2llf mm²");
}

void PrintConcreteBlock(ReportWriter& p, const CalcWorkspace& ws) {
  const int L = p.leftMargin;
  Text(p, L + 10, p.lineY, {Txt("BETOON"), Txt(" "), Txt("  ")}, kBold);
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Survetugevus f "), Sub("ck "), Txt(" = ")}, ws.f_ck, "%3.1lf MPa");
  Value(p, L + 350, p.lineY, {Txt("Alumise kaitsekihi paksus "), Sub(""), Txt(" = ")}, ws.c_bot,
        "%3.1f mm");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Elastsusmoodul E "), Sub("cm "), Txt(" = ")}, ws.E_cm, "%3.1lf MPa");
  Value(p, L + 350, p.lineY, {Txt("Külgmise kaitsekihi paksus "), Sub(""), Txt(" = ")}, ws.c_side,
        "%3.1f mm");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Osavarutegur "), Grk("g "), Sub("c ")}, ws.gamma_c, " = %1.2lf");
  Value(p, L + 350, p.lineY, {Txt("Pealmise kaitsekihi paksus "), Sub(""), Txt(" = ")}, ws.c_top,
        "%3.1f mm");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Koeffitsient "), Grk("a "), Sub("cc ")}, ws.alpha_cc, " = %1.2lf");
  p.NextLine();
  // The sketch shows the rest of the section; only a bottom flange has no
  // other line in the report that names it.
  if (ws.h_fa > 0) {
    Value(p, L, p.lineY, {Txt("Alumise vöö laius b "), Sub("f,a "), Txt(" = ")}, ws.b_fa,
          "%3.1lf mm");
    Value(p, L + 350, p.lineY, {Txt("Alumise vöö paksus h "), Sub("f,a "), Txt(" = ")}, ws.h_fa,
          "%3.1lf mm");
    p.NextLine();
  }
}

void PrintSteelBlock(ReportWriter& p, const CalcWorkspace& ws, const BarFit& fit) {
  const int L = p.leftMargin;
  Text(p, L + 10, p.lineY, {Txt("ARMATUUR"), Txt(" "), Txt("  ")}, kBold);
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Pikiarmatuuri voolupiir f "), Sub("yk,a "), Txt(" = ")}, ws.f_yk,
        "%3.1lf MPa");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Põikarmatuuri voolupiir f "), Sub("yk,w "), Txt(" = ")}, ws.f_ywk,
        "%3.1lf MPa");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Elastsusmoodul E "), Sub("a "), Txt(" = ")}, ws.E_s, "%3.1lf MPa");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Osavarutegur "), Grk("g "), Sub("a ")}, ws.gamma_s, " = %1.2lf");
  p.NextLine();
  Value(p, L, p.lineY, {Txt("Rangi läbimõõt Ø "), Sub(" rang"), Txt(" = ")}, ws.phi_w, "%3.1lf mm");
  PrintLayerTables(p, ws);
  // The bending set-up has set A_s2 to 0 when the bars are not in compression.
  PrintDepthsAndAreas(
      p, {ws.d, ws.d2, ws.A_s, ws.x_0, ws.A_s2, ws.A_s2_bars != 0 && !ws.compressionSteelCounts});
  PrintBarFitRows(p, fit);
}
