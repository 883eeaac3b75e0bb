#include "report/DataBlocks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "report/ReportPass.h"
#include "report/RunPieces.h"
#include "report/TextRuns.h"

namespace {

void Rule(ReportPass& p, int x1, int y1, int x2, int y2) {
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

// One table at the current leftMargin: title line, header row, one row per
// layer. The rows are drawn below the header without advancing the line.
void PrintLayerTable(ReportPass& p, const LayerTable& t) {
  const int L = p.leftMargin;
  const int step = p.lineStep;
  Text(p, L + 50, p.lineY, {Txt(t.title)});
  p.NextLine();
  Text(p, L, p.lineY, {Txt("Kihi nr")});
  Text(p, L + 50, p.lineY, {Txt("Raua Ø mm")});
  Text(p, L + 130, p.lineY, {Txt("Rauade arv")});
  Text(p, L + 210, p.lineY, {Txt("Puhas vahe mm")});
  Rule(p, L - 5, p.lineY, L + 320, p.lineY);
  p.NextLine();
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
// line. They draw their rows without NextLine, so a page break inside them
// would split them or push one table onto a page of its own: the advance to
// the titles asks for room for the whole of both tables and so moves them to
// a new page together when they do not fit.
void PrintLayerTables(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
  const int step = p.lineStep;
  const int rows = std::max(ws.layersT, ws.layersC);
  // Title, header and the rows; the advance below the header needs one row
  // of room even when no table has a layer.
  const int tablesHeight = (2 + std::max(rows, 1)) * step;
  p.lineY = p.NextLine(p.Canvas(), step, tablesHeight);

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

void PrintDepthsAndAreas(ReportPass& p, const DepthsAndAreas& rows) {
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

void PrintConcreteBlock(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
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
  p.RecordResult("f_ck", ws.f_ck);
  p.RecordResult("c_bot", ws.c_bot);
  p.RecordResult("E_cm", ws.E_cm);
  p.RecordResult("c_side", ws.c_side);
  p.RecordResult("gamma_c", ws.gamma_c);
  p.RecordResult("c_top", ws.c_top);
  p.RecordResult("alpha_cc", ws.alpha_cc);
}

void PrintSteelBlock(ReportPass& p) {
  const CalcWorkspace& ws = p.ws;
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
  PrintLayerTables(p);
  // The bending set-up has set A_s2 to 0 when the bars are not in compression.
  PrintDepthsAndAreas(
      p, {ws.d, ws.d2, ws.A_s, ws.x_0, ws.A_s2, ws.A_s2_bars != 0 && !ws.compressionSteelCounts});
  p.RecordResult("f_yk", ws.f_yk);
  p.RecordResult("f_ywk", ws.f_ywk);
  p.RecordResult("E_s", ws.E_s);
  p.RecordResult("gamma_s", ws.gamma_s);
  p.RecordResult("phi_w", ws.phi_w);
  p.RecordResult("d", ws.d);
  p.RecordResult("d2", ws.d2);
  p.RecordResult("A_s", ws.A_s);
  p.RecordResult("x_0", ws.x_0);
  p.RecordResult("A_s2", ws.A_s2);
}
