/*
 * Checks whether the inputs describe a section that can exist, collecting each fault as an
 * Estonian sentence with its numbers. Raw dimensions are checked first, then whether there is any
 * concrete. Each of these two stages returns on a fault, since the later checks would work with
 * numbers that mean nothing. The later stages check flanges, bar layers and tension steel. Where a
 * NaN must count as a fault, the test is written negated, as !(row <= width).
 */
#include "calc/SectionValidity.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "calc/BarLayers.h"
#include "calc/ShearWidth.h"

namespace {

// One decimal, whatever the locale; a value that is not a number as a dash.
std::string Mm(double value) {
  if (!std::isfinite(value)) return "—";
  char buf[400];  // the largest double has 309 digits before the point
  // Fixed notation with precision 1 ignores the locale, writing 12.34 as "12.3"; the buffer holds
  // the widest finite double.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
  return std::string(buf, r.ptr);
}

// Zero passes; only a value that is not finite or is below zero is a fault.
void CheckDimension(const char* words, double value, std::vector<std::string>& faults) {
  if (!std::isfinite(value))
    faults.push_back(std::string(words) + " ei ole arv");
  else if (value < 0)
    faults.push_back(std::string(words) + " = " + Mm(value) + " mm on negatiivne");
}

std::string LayerWords(const BarLayer& layer) {
  return std::string(layer.top ? "survearmatuuri " : "tõmbearmatuuri ") +
         std::to_string(layer.row) + ". kiht";
}

void CheckLayers(const CalcWorkspace& ws, const std::vector<BarLayer>& layers,
                 std::vector<std::string>& faults) {
  // This is the clear width inside the stirrup: 300 − 2·25 − 2·8 = 234 mm, in which a row of 5 Ø25
  // = 125 mm fits. Bars are counted as touching, with no gap between them.
  const double width = ShearWidth(ws) - 2 * ws.c_side - 2 * ws.phi_w;
  for (const BarLayer& layer : layers) {
    const double top = layer.depth - layer.diameter / 2;
    const double bottom = layer.depth + layer.diameter / 2;
    if (!(top >= 0 && bottom <= ws.h))
      faults.push_back(LayerWords(layer) + " (Ø" + Mm(layer.diameter) +
                       ") ei mahu ristlõike kõrgusesse: varraste kese on " + Mm(layer.depth) +
                       " mm ülemisest servast, ristlõike kõrgus h = " + Mm(ws.h) + " mm");
    const double row = layer.count * layer.diameter;
    if (!(row <= width))
      faults.push_back(LayerWords(layer) + " ei mahu rangi sisse: " + Mm(layer.count) + "×Ø" +
                       Mm(layer.diameter) + " = " + Mm(row) + " mm, rangi sees " + Mm(width) +
                       " mm");
  }
}

}  // namespace

SectionValidity CheckSectionValidity(const CalcWorkspace& ws) {
  SectionValidity v;
  std::vector<std::string>& faults = v.faults;
  CheckDimension("seina kõrgus h_w", ws.h_w, faults);
  CheckDimension("seina laius b_w", ws.b_w, faults);
  CheckDimension("vöö laius b_f", ws.b_f, faults);
  CheckDimension("vöö paksus h_f", ws.h_f, faults);
  CheckDimension("alumise vöö laius b_f,a", ws.b_fa, faults);
  CheckDimension("alumise vöö paksus h_f,a", ws.h_fa, faults);
  CheckDimension("alumine kaitsekiht", ws.c_bot, faults);
  CheckDimension("külgmine kaitsekiht", ws.c_side, faults);
  CheckDimension("pealmine kaitsekiht", ws.c_top, faults);
  CheckDimension("rangi läbimõõt Ø", ws.phi_w, faults);
  // Later checks would compare and print negative or non-finite dimensions, so they run only when
  // these checks pass.
  if (!faults.empty()) return v;

  if (!(ws.h > 0 && ws.A_c > 0)) {
    faults.push_back("ristlõikel ei ole betooni: h = " + Mm(ws.h) + " mm, A_c = " + Mm(ws.A_c) +
                     " mm²");
    return v;
  }
  if (ws.b_f > 0 && ws.b_w > 0 && ws.b_f < ws.b_w)
    faults.push_back("vöö laius b_f = " + Mm(ws.b_f) +
                     " mm on väiksem kui seina laius b_w = " + Mm(ws.b_w) + " mm");
  if (ws.b_fa > 0 && ws.b_fa < ws.b_w)
    faults.push_back("alumise vöö laius b_f,a = " + Mm(ws.b_fa) +
                     " mm on väiksem kui seina laius b_w = " + Mm(ws.b_w) + " mm");
  // The bottom flange takes the lowest part of the web's height h_w.
  if (ws.h_fa > 0 && !(ws.h_f + ws.h_fa < ws.h))
    faults.push_back("vööde paksus h_f + h_f,a = " + Mm(ws.h_f) + " + " + Mm(ws.h_fa) +
                     " mm ei ole väiksem kui ristlõike kõrgus h = " + Mm(ws.h) + " mm");

  CheckLayers(ws, TensionLayers(ws), faults);
  CheckLayers(ws, CompressionLayers(ws), faults);

  // The tension steel of the moment's sign, with its depth below the face
  // in compression.
  const bool hogging = ws.M_Ed < 0;
  // Under a hogging moment the top bars carry tension, and their depth is measured from the bottom
  // face, as h − d2.
  const double area = hogging ? ws.A_s2_bars : ws.A_s;
  const double d = hogging ? ws.h - ws.d2 : ws.d;
  if (!(area > 0))
    faults.push_back(std::string(hogging ? "ülemises" : "alumises") +
                     " servas ei ole tõmbearmatuuri (M_Ed = " + Mm(ws.M_Ed) + " kNm)");
  else if (!(d > 0))
    faults.push_back("tõmbearmatuuri kasuskõrgus d = " + Mm(d) + " mm ei ole positiivne");
  return v;
}

// With NaN in both fields, neither the demand nor the capacity reads as a number.
void VoidCheck(CheckRecord& check) {
  check.passed = false;
  check.E_d = check.R_d = std::numeric_limits<double>::quiet_NaN();
}
