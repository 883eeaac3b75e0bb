#include "report/DataBlocks.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "report/BlockLine.h"
#include "report/ReportWriter.h"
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
  BlockLine(p, L + 50).T(t.title);
  advance();
  PrintLayerHeaders(p, L, p.lineY);
  Rule(p, L - 5, p.lineY, L + 320, p.lineY);
  advance();
  Rule(p, L - 5, p.lineY, L + 320, p.lineY);

  const int layers = std::clamp(t.layers, 0, kLayerRows - 1);
  for (int i = 0; i < layers; ++i) {
    const int cellY = p.lineY + step * i + 2;
    BlockLine(p, L + 20, cellY).Val(i + 1, "%1.0lf");
    BlockLine(p, L + 75, cellY).Val(t.phi[i + 1], "%3.1lf");
    BlockLine(p, L + 150, cellY).Val(t.bars[i + 1], "%3.1lf");
    BlockLine(p, L + 240, cellY).Val(t.gap[i + 1], "%3.1lf");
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
  BlockLine(p, L).T("Tõmbearmatuuri kasuskõrgus d ").Val(rows.d, " = %3.2llf mm");
  p.NextLine();
  BlockLine(p, L).T("Survearmatuuri kasuskõrgus d' ").Val(rows.d2, " = %3.2llf mm");
  p.NextLine();
  BlockLine(p, L).T("Tõmbearmatuuri pindala A ").Sub("s ").Val(rows.A_s, " = %3.2llf mm²");
  p.NextLine();
  BlockLine(p, L)
      .T("Ristlõike deformatsioonide ")
      .Sym("e ")
      .T("0 - joone asukoht ilma survearmatuurita x ")
      .Val(rows.x_0, " = %3.3llf mm");
  p.NextLine();
  if (rows.barsLeftOut)
    BlockLine(p, L, kBold)
        .T("NB! Survearmatuuri kasuskõrgus d'> x siis arvutustes As' ")
        .Val(rows.A_s2, " = %3.1llf mm²");
  else
    BlockLine(p, L).T("Survearmatuuri pindala A' ").Sub("s ").Val(rows.A_s2, " = %3.2llf mm²");
}

void PrintConcreteBlock(ReportWriter& p, const CalcWorkspace& ws) {
  const int L = p.leftMargin;
  BlockLine(p, L + 10, kBold).T("BETOON").T(" ").T("  ");
  p.NextLine();
  BlockLine(p, L).T("Survetugevus f ").Sub("ck ").T(" = ").Val(ws.f_ck, "%3.1lf MPa");
  BlockLine(p, L + 350).T("Alumise kaitsekihi paksus ").T(" = ").Val(ws.c_bot, "%3.1f mm");
  p.NextLine();
  BlockLine(p, L).T("Elastsusmoodul E ").Sub("cm ").T(" = ").Val(ws.E_cm, "%3.1lf MPa");
  BlockLine(p, L + 350).T("Külgmise kaitsekihi paksus ").T(" = ").Val(ws.c_side, "%3.1f mm");
  p.NextLine();
  BlockLine(p, L).T("Osavarutegur ").Grk("g ").Sub("c ").Val(ws.gamma_c, " = %1.2lf");
  BlockLine(p, L + 350).T("Pealmise kaitsekihi paksus ").T(" = ").Val(ws.c_top, "%3.1f mm");
  p.NextLine();
  BlockLine(p, L).T("Koeffitsient ").Grk("a ").Sub("cc ").Val(ws.alpha_cc, " = %1.2lf");
  p.NextLine();
  // The sketch shows the rest of the section; only a bottom flange has no
  // other line in the report that names it.
  if (ws.h_fa > 0) {
    BlockLine(p, L).T("Alumise vöö laius b ").Sub("f,a ").T(" = ").Val(ws.b_fa, "%3.1lf mm");
    BlockLine(p, L + 350).T("Alumise vöö paksus h ").Sub("f,a ").T(" = ").Val(ws.h_fa, "%3.1lf mm");
    p.NextLine();
  }
}

void PrintSteelBlock(ReportWriter& p, const CalcWorkspace& ws, const BarFit& fit) {
  const int L = p.leftMargin;
  BlockLine(p, L + 10, kBold).T("ARMATUUR").T(" ").T("  ");
  p.NextLine();
  BlockLine(p, L).T("Pikiarmatuuri voolupiir f ").Sub("yk,a ").T(" = ").Val(ws.f_yk, "%3.1lf MPa");
  p.NextLine();
  BlockLine(p, L).T("Põikarmatuuri voolupiir f ").Sub("yk,w ").T(" = ").Val(ws.f_ywk, "%3.1lf MPa");
  p.NextLine();
  BlockLine(p, L).T("Elastsusmoodul E ").Sub("a ").T(" = ").Val(ws.E_s, "%3.1lf MPa");
  p.NextLine();
  BlockLine(p, L).T("Osavarutegur ").Grk("g ").Sub("a ").Val(ws.gamma_s, " = %1.2lf");
  p.NextLine();
  BlockLine(p, L).T("Rangi läbimõõt Ø ").Sub(" rang").T(" = ").Val(ws.phi_w, "%3.1lf mm");
  PrintLayerTables(p, ws);
  // The bending set-up has set A_s2 to 0 when the bars are not in compression.
  PrintDepthsAndAreas(
      p, {ws.d, ws.d2, ws.A_s, ws.x_0, ws.A_s2, ws.A_s2_bars != 0 && !ws.compressionSteelCounts});
  PrintBarFitRows(p, fit);
}
