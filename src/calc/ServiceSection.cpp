#include "calc/ServiceSection.h"

#include <algorithm>

namespace {

constexpr double kPi = 3.14159265;

// The layers of one table, stacked from the face they lie at; depths from
// that face. Entry 0 of the diameters is the stirrup.
struct TableLayers {
  std::vector<SectionBar> layers;
  double sumSquares = 0, sumDiameters = 0;  // Σn·Ø², Σn·Ø for (7.12)
};

TableLayers StackLayers(const LayerValues& phi, const LayerValues& bars, const LayerValues& gap,
                        int count, double cover, double stirrup) {
  TableLayers t;
  double y = cover + 0.5 * stirrup;
  for (int i = 1; i <= count; ++i) {
    y += 0.5 * phi[i - 1] + gap[i] + 0.5 * phi[i];
    t.layers.push_back({y, phi[i] * kPi * phi[i] * bars[i] * 0.25, false});
    if (phi[i] <= 0 || bars[i] <= 0) continue;
    t.sumSquares += bars[i] * phi[i] * phi[i];
    t.sumDiameters += bars[i] * phi[i];
  }
  return t;
}

// Area and centroid depth of a set of layers.
void SumLayers(const std::vector<SectionBar>& layers, bool tensionFace, double& area,
               double& depth) {
  double moment = 0;
  area = 0;
  for (const SectionBar& layer : layers) {
    if (layer.tensionFace != tensionFace) continue;
    area += layer.area;
    moment += layer.area * layer.depth;
  }
  depth = moment / area;
}

}  // namespace

ServiceSection SectionInTension(const CalcWorkspace& ws, bool hogging) {
  ServiceSection s;
  s.hogging = hogging;
  s.h = ws.h_w + ws.h_f;
  const double h = s.h;
  // From the top face: the flange on top of the web. Seen upside down, the
  // web comes first.
  // The bottom flange takes the lowest h_f,a of the web's height.
  const double web = ws.h_w - ws.h_fa;
  if (hogging) {
    s.bottomFlange = {0, ws.h_fa, ws.b_fa};
    s.web = {ws.h_fa, ws.h_w, ws.b_w};
    s.flange = {ws.h_w, h, ws.b_f};
  } else {
    s.flange = {0, ws.h_f, ws.b_f};
    s.web = {ws.h_f, h - ws.h_fa, ws.b_w};
    s.bottomFlange = {h - ws.h_fa, h, ws.b_fa};
  }
  const double A_f = ws.b_f * ws.h_f, A_w = ws.b_w * web;
  s.A_c = A_f + A_w;
  s.y_c =
      (A_f * (s.flange.top + s.flange.bottom) / 2 + A_w * (s.web.top + s.web.bottom) / 2) / s.A_c;
  if (ws.h_fa > 0) {
    const double A_fa = ws.b_fa * ws.h_fa;
    s.y_c =
        (s.y_c * s.A_c + A_fa * (s.bottomFlange.top + s.bottomFlange.bottom) / 2) / (s.A_c + A_fa);
    s.A_c += A_fa;
  }

  const TableLayers bottom =
      StackLayers(ws.phiT, ws.barsT, ws.gapT, ws.layersT, ws.c_bot, ws.phi_w);
  const TableLayers top = StackLayers(ws.phiC, ws.barsC, ws.gapC, ws.layersC, ws.c_top, ws.phi_w);
  const TableLayers& tensioned = hogging ? top : bottom;
  const TableLayers& compressed = hogging ? bottom : top;
  for (SectionBar layer : tensioned.layers) {
    layer.depth = h - layer.depth;
    layer.tensionFace = true;
    s.bars.push_back(layer);
  }
  for (const SectionBar& layer : compressed.layers) s.bars.push_back(layer);

  SumLayers(s.bars, true, s.A_s, s.d);
  SumLayers(s.bars, false, s.A_s2, s.d2);
  if (!(s.A_s2 > 0)) s.d2 = 0;
  s.phi_eq = tensioned.sumSquares / tensioned.sumDiameters;

  // 7.3.4(3): c is the cover of the longitudinal bars. The covers are entered
  // to the stirrup; a first layer held off the stirrup lies its gap further in.
  const int layers = hogging ? ws.layersC : ws.layersT;
  const LayerValues& phi = hogging ? ws.phiC : ws.phiT;
  const LayerValues& bars = hogging ? ws.barsC : ws.barsT;
  const LayerValues& gap = hogging ? ws.gapC : ws.gapT;
  s.c = (hogging ? ws.c_top : ws.c_bot) + ws.phi_w + (layers >= 1 ? gap[1] : 0);

  // Bars of the first layer spread over the web's width inside the stirrup.
  const double clearWidth = ws.b_w - 2 * ws.phi_w - 2 * ws.c_side - phi[1];
  s.s_bars = bars[1] > 2 ? clearWidth / (bars[1] - 1) : clearWidth;
  return s;
}

const ConcreteStrip& ServiceSection::TensionFlange() const {
  const ConcreteStrip& atTensionFace = hogging ? flange : bottomFlange;
  const ConcreteStrip& atCompressedFace = hogging ? bottomFlange : flange;
  return atTensionFace.width > 0 ? atTensionFace : atCompressedFace;
}

double AreaNearTensionFace(const ServiceSection& s, double height) {
  const double from = s.h - height;
  double area = 0;
  for (const ConcreteStrip& strip : s.Strips())
    area += strip.width * std::max(0.0, strip.bottom - std::max(strip.top, from));
  return area;
}
