/*
 * Holds one constexpr table describing every project input, and answers lookups on it. Each entry
 * pairs a JSON key made from the member's own name with a pointer to that member, so callers read
 * and write a CVELMORDoc through the entry without naming members. FindInputField and
 * InputFieldsAsAsked search the same array; the asked order is a vector of pointers into it with
 * two entries moved earlier. CheckRule judges a cover by the section, stirrup and layer values the
 * document holds at the moment of the call, through LargestCover.
 */
#include "model/InputFields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using D = CVELMORDoc;
using G = InputGroup;
using R = ValueRule;

// The file's place of a value: line, place on the line.
constexpr FilePlace At(int line, int place) { return {line, place, 0, 0}; }
// Lines 9 to 41 hold row i of the layer tables and point i of the diagram
// on lines 9 + 3i (tension and compression, their columns in turn),
// 10 + 3i (anchored) and 11 + 3i (diagram).
constexpr FilePlace Rows(int line, int place, int columnStep) {
  return {line, place, 3, columnStep};
}

// One input: its member, whose name the JSON export keys it by, and the rest
// in the order of InputField.
#define VELMOR_FIELD(member, ...) \
  InputField { #member, &D::member, __VA_ARGS__ }

// clang-format off
constexpr InputField kFields[] = {
  // member, group, rule, file place, unit, symbol, label
  VELMOR_FIELD(m_jobTitle,          G::Info,          R::Any,         At(2, 1),       "",                 "",                 "Töö"),
  VELMOR_FIELD(m_client,            G::Info,          R::Any,         At(3, 1),       "",                 "",                 "Tellija"),
  VELMOR_FIELD(m_calculatedBy,      G::Info,          R::Any,         At(1, 1),       "",                 "",                 "Arvutas"),
  VELMOR_FIELD(m_programOwner,      G::Info,          R::Any,         At(4, 1),       "",                 "",                 "Omanik"),
  VELMOR_FIELD(m_fck,               G::Concrete,      R::Positive,    At(6, 1),       "MPa",              "f<sub>ck</sub>",   "Survetugevus"),
  VELMOR_FIELD(m_Ecm,               G::Concrete,      R::Positive,    At(6, 2),       "MPa",              "E<sub>cm</sub>",   "Elastsusmoodul"),
  VELMOR_FIELD(m_gammaC,            G::Concrete,      R::Positive,    At(6, 3),       "",                 "γ<sub>c</sub>",    "Osavarutegur"),
  VELMOR_FIELD(m_alphaCC,           G::Concrete,      R::Positive,    At(43, 1),      "",                 "α<sub>cc</sub>",   "Koefitsent"),
  VELMOR_FIELD(m_coverBottom,       G::Concrete,      R::CoverBottom, At(6, 4),       "mm",               "",                 "Kaitsekiht all"),
  VELMOR_FIELD(m_coverSide,         G::Concrete,      R::CoverSide,   At(6, 5),       "mm",               "",                 "Kaitsekiht küljel"),
  VELMOR_FIELD(m_coverTop,          G::Concrete,      R::CoverTop,    At(6, 6),       "mm",               "",                 "Kaitsekiht üleval"),
  VELMOR_FIELD(m_unitWeight,        G::Concrete,      R::NotNegative, At(8, 4),       "kN/m<sup>3</sup>", "γ",                "Mahukaal"),
  VELMOR_FIELD(m_concreteClass,     G::Concrete,      R::Any,         At(6, 7),       "",                 "",                 "Tugevusklass"),
  VELMOR_FIELD(m_fyk,               G::Reinforcement, R::Positive,    At(5, 5),       "MPa",              "f<sub>yk,a</sub>", "Pikiarmatuuri voolupiir"),
  VELMOR_FIELD(m_Es,                G::Reinforcement, R::Positive,    At(5, 6),       "MPa",              "E<sub>a</sub>",    "Armatuuri elastsusmoodul"),
  VELMOR_FIELD(m_gammaS,            G::Reinforcement, R::Positive,    At(5, 7),       "",                 "γ<sub>a</sub>",    "Armatuuri osavarutegur"),
  VELMOR_FIELD(m_fywk,              G::Reinforcement, R::Positive,    At(5, 8),       "MPa",              "f<sub>yw</sub>",   "Rangi voolupiir"),
  VELMOR_FIELD(m_stirrupDia,        G::Reinforcement, R::Positive,    At(5, 9),       "mm",               "Ø",                "Rangi diameeter"),
  VELMOR_FIELD(m_stirrupLegs,       G::Reinforcement, R::Positive,    At(5, 10),      "",                 "",                 "Rangi lõigete arv"),
  VELMOR_FIELD(m_tension,           G::Reinforcement, R::NotNegative, Rows(9, 1, 2),  "",                 "",                 "TÕMBEARMATUUR"),
  VELMOR_FIELD(m_compression,       G::Reinforcement, R::NotNegative, Rows(9, 2, 2),  "",                 "",                 "SURVEARMATUUR"),
  VELMOR_FIELD(m_anchored,          G::Reinforcement, R::NotNegative, Rows(10, 1, 1), "",                 "",                 "TOEL ANKURDATUD TÕMBEARMATUUR"),
  VELMOR_FIELD(m_hw,                G::Section,       R::Positive,    At(5, 1),       "mm",               "h<sub>w</sub>",    "Tala seina kõrgus"),
  VELMOR_FIELD(m_bw,                G::Section,       R::Positive,    At(5, 3),       "mm",               "b<sub>w</sub>",    "Tala seina laius"),
  VELMOR_FIELD(m_bf,                G::Section,       R::NotNegative, At(5, 2),       "mm",               "b<sub>f</sub>",    "Tala vöö laius"),
  VELMOR_FIELD(m_hf,                G::Section,       R::NotNegative, At(5, 4),       "mm",               "t<sub>f</sub>",    "Tala vöö paksus"),
  VELMOR_FIELD(m_bfa,               G::Section,       R::NotNegative, At(46, 1),      "mm",               "b<sub>f,a</sub>",  "Tala alumise vöö laius"),
  VELMOR_FIELD(m_hfa,               G::Section,       R::NotNegative, At(46, 2),      "mm",               "t<sub>f,a</sub>",  "Tala alumise vöö paksus"),
  VELMOR_FIELD(m_MEd,               G::Forces,        R::Any,         At(7, 1),       "kNm",              "M<sub>Ed</sub>",   "Paindemoment"),
  VELMOR_FIELD(m_VEd,               G::Forces,        R::Any,         At(7, 2),       "kN",               "V<sub>Ed</sub>",   "Põikjõud"),
  VELMOR_FIELD(m_Ncp,               G::Cracks,        R::Any,         At(5, 11),      "kN",               "N<sub>cp</sub>",   "Eelpinge jõud"),
  VELMOR_FIELD(m_MEt,               G::Cracks,        R::Any,         At(5, 12),      "kNm",              "M<sub>Et</sub>",   "Paindemoment tõenäolisest koormuskombinatsioonist"),
  VELMOR_FIELD(m_MEk,               G::Cracks,        R::Any,         At(45, 1),      "kNm",              "M<sub>Ek</sub>",   "Paindemoment normkoormuskombinatsioonist"),
  VELMOR_FIELD(m_NEt,               G::Cracks,        R::Any,         At(45, 2),      "kN",               "N<sub>Et</sub>",   "Normaaljõud tõenäolisest koormuskombinatsioonist"),
  VELMOR_FIELD(m_k1,                G::Cracks,        R::Any,         At(43, 2),      "",                 "k<sub>1</sub>",    "Koefitsent"),
  VELMOR_FIELD(m_k2,                G::Cracks,        R::Any,         At(43, 3),      "",                 "k<sub>2</sub>",    "Koefitsent"),
  VELMOR_FIELD(m_k3,                G::Cracks,        R::Any,         At(43, 4),      "",                 "k<sub>3</sub>",    "Koefitsent"),
  VELMOR_FIELD(m_k4,                G::Cracks,        R::Any,         At(43, 5),      "",                 "k<sub>4</sub>",    "Koefitsent"),
  VELMOR_FIELD(m_kt,                G::Cracks,        R::Any,         At(43, 6),      "",                 "k<sub>t</sub>",    "Koefitsent"),
  VELMOR_FIELD(m_wMax,              G::Cracks,        R::Positive,    At(44, 1),      "mm",               "w<sub>max</sub>",  "Lubatud prao laius"),
  VELMOR_FIELD(m_shearX,            G::ShearDiagram,  R::Any,         Rows(11, 1, 0), "m",                "X",                "Põikjõu epüür"),
  VELMOR_FIELD(m_shearV,            G::ShearDiagram,  R::Any,         Rows(11, 2, 0), "kN",               "V",                "Põikjõu epüür"),
  VELMOR_FIELD(m_span,              G::Deflection,    R::Positive,    At(8, 1),       "m",                "L",                "Lihttala pikkus"),
  VELMOR_FIELD(m_liveLoad,          G::Deflection,    R::Any,         At(8, 2),       "kN/m",             "",                 "Tala kasuskoormus"),
  VELMOR_FIELD(m_ageAtStriking,     G::Deflection,    R::Positive,    At(8, 3),       "päeva",            "t<sub>0</sub>",    "Betooni vanus raketisest vabastamisel"),
  VELMOR_FIELD(m_RH,                G::Deflection,    R::Humidity,    At(44, 2),      "%",                "RH",               "Suhteline niiskus"),
  VELMOR_FIELD(m_showAll,           G::Selection,     R::Any,         At(42, 1),      "",                 "",                 "Vali kõik"),
  VELMOR_FIELD(m_showConcrete,      G::Selection,     R::Any,         At(42, 2),      "",                 "",                 "Betooni andmed"),
  VELMOR_FIELD(m_showSteel,         G::Selection,     R::Any,         At(42, 3),      "",                 "",                 "Armatuuri andmed"),
  VELMOR_FIELD(m_showBending,       G::Selection,     R::Any,         At(42, 4),      "",                 "",                 "Ristlõike piirpaindekandevõime"),
  VELMOR_FIELD(m_showCracks,        G::Selection,     R::Any,         At(42, 5),      "",                 "",                 "Prao arvutus"),
  VELMOR_FIELD(m_showShearConcrete, G::Selection,     R::Any,         At(42, 6),      "",                 "",                 "Betooni põikjõukandevõime"),
  VELMOR_FIELD(m_showStirrups,      G::Selection,     R::Any,         At(42, 7),      "",                 "",                 "Rangide arvutus"),
  VELMOR_FIELD(m_showRequiredSteel, G::Selection,     R::Any,         At(42, 8),      "",                 "",                 "Vajalik armatuuri pindala"),
  VELMOR_FIELD(m_showDeflection,    G::Selection,     R::Any,         At(42, 9),      "",                 "",                 "Läbipainde arvutus"),
  // Written but never read back: no dialog sets it and nothing reads it.
  VELMOR_FIELD(m_showSpare,         G::None,          R::Any,         At(42, 10),     "",                 "",                 ""),
};

// Pointers to members let the export and the dialog read or set any column of any layer row
// without naming the field.
constexpr LayerColumn kLayerColumns[] = {
  {"diameter", &ReinforcementLayer::diameter, "Ø",          "mm"},
  {"barCount", &ReinforcementLayer::barCount, "n rauda",    ""},
  {"clearGap", &ReinforcementLayer::clearGap, "puhas vahe", "mm"},
};
// clang-format on
#undef VELMOR_FIELD

// The rows of a layer table that take part: up to the first empty one.
int LayersInUse(const LayerTable& table) {
  // Rows are examined from 1; row 0 is not looked at here. The count stops at the first row with a
  // zero diameter or a zero bar count, and later rows are ignored even when they are filled. For
  // example, an empty row 3 gives 2, and an empty row 1 gives 0.
  for (int i = 1; i < kLayerRows; ++i)
    if (table[i].diameter == 0 || table[i].barCount == 0) return i - 1;
  // No empty row was found, so every row from 1 to the last counts.
  return kLayerRows - 1;
}

// The height of a table's layers with their clear gaps, mm.
double StackHeight(const LayerTable& table) {
  double height = 0;
  // For example, a row of 20 mm bars with a 25 mm gap and a row of 16 mm bars with a 25 mm gap
  // give 45 + 41 = 86 mm. The result is 0 when no row is in use.
  for (int i = 1; i <= LayersInUse(table); ++i) height += table[i].clearGap + table[i].diameter;
  return height;
}

// The width of a table's widest layer, its bars side by side, mm.
double WidestLayer(const LayerTable& table) {
  double width = 0;
  // Only the bars' diameters are summed; gaps between bars are not counted. For example, 4 bars of
  // 20 mm give 80 mm.
  for (int i = 1; i <= LayersInUse(table); ++i)
    width = std::max(width, table[i].barCount * table[i].diameter);
  return width;
}

// The largest cover of the kind that still leaves room for the stirrup and
// the bars, the section and the other covers as they are.
double LargestCover(ValueRule rule, const CVELMORDoc& doc) {
  // A web or a flange counts only when both of its dimensions are above 0. A missing web counts as
  // width and height 0, so the result goes negative.
  const bool web = doc.m_hw > 0 && doc.m_bw > 0;
  const bool flange = doc.m_bf > 0 && doc.m_hf > 0;
  // One stirrup on each side of the section, or above and below it.
  const double stirrups = 2 * doc.m_stirrupDia;
  if (rule == ValueRule::CoverSide) {
    // Tension bars lie in the web; compression bars at the top, in the flange when there is one.
    const double bottomWidth = web ? doc.m_bw : 0;
    const double topWidth = flange ? doc.m_bf : bottomWidth;
    // Each side takes half of the smaller leftover. For example, bw 300 with an 8 mm stirrup, 4
    // tension bars of 20 mm and 2 compression bars of 16 mm, and no flange, gives min(300 − 16 −
    // 80, 300 − 16 − 32) / 2 = 204 / 2 = 102 mm.
    return std::min(bottomWidth - stirrups - WidestLayer(doc.m_tension),
                    topWidth - stirrups - WidestLayer(doc.m_compression)) /
           2;
  }
  // The height is the web's plus the top flange's.
  const double height = (web ? doc.m_hw : 0) + (flange ? doc.m_hf : 0);
  // A bottom cover is judged against the top cover as it stands, and the top cover against the
  // bottom.
  const double otherCover = rule == ValueRule::CoverBottom ? doc.m_coverTop : doc.m_coverBottom;
  // Both layer stacks are subtracted whichever cover is judged. For example, hw 500 with no
  // flange, a top cover of 30, an 8 mm stirrup and stacks of 45 and 41 leaves 500 − 30 − 16 − 45 −
  // 41 = 368 mm for the bottom cover.
  return height - otherCover - stirrups - StackHeight(doc.m_tension) -
         StackHeight(doc.m_compression);
}

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const InputField> InputFields() { return kFields; }

const InputField* FindInputField(std::string_view key) {
  // A linear search; the members are distinct in the table, so at most one field matches, and an
  // unknown key gives nullptr.
  for (const InputField& field : kFields)
    if (field.key == key) return &field;
  return nullptr;
}

std::vector<const InputField*> InputFieldsAsAsked() {
  // Where a dialog asks for an input earlier than the project lists it.
  constexpr std::pair<std::string_view, std::string_view> kAskedBefore[] = {
      {"m_ageAtStriking", "m_span"}, {"m_showRequiredSteel", "m_showBending"}};
  // Starts from the table's own order and then moves single entries; the other entries keep their
  // relative order.
  std::vector<const InputField*> inputs;
  for (const InputField& input : kFields) inputs.push_back(&input);
  for (const auto& [early, later] : kAskedBefore) {
    // Each search runs on the list as already changed, so the second move sees the first move's
    // result.
    const auto at = [&inputs](std::string_view key) {
      return std::find_if(inputs.begin(), inputs.end(),
                          [key](const InputField* input) { return input->key == key; });
    };
    const auto from = at(early);
    const auto to = at(later);
    // rotate moves the early entry to the later one's place and shifts the entries between them
    // one step back. For example, m_span, m_liveLoad, m_ageAtStriking at 42, 43, 44 become
    // m_ageAtStriking, m_span, m_liveLoad. An entry that is already ahead is left where it is.
    if (to < from) std::rotate(to, from, from + 1);
  }
  return inputs;
}

std::span<const LayerColumn> LayerColumns() { return kLayerColumns; }

// The document is read only by the three cover rules; the other rules look at the value alone.
RuleCheck CheckRule(ValueRule rule, double value, const CVELMORDoc& doc) {
  switch (rule) {
    case ValueRule::Any:
      return {};
    case ValueRule::Positive:
      return {value > 0 ? RuleBreach::None : RuleBreach::NotPositive};
    case ValueRule::NotNegative:
      return {value >= 0 ? RuleBreach::None : RuleBreach::Negative};
    case ValueRule::Humidity:
      // Both ends are accepted: 20 and 100 keep the rule, while 19.9 breaks it.
      return {value >= 20 && value <= 100 ? RuleBreach::None : RuleBreach::OutsideHumidity};
    case ValueRule::CoverBottom:
    case ValueRule::CoverTop:
    case ValueRule::CoverSide: {
      const double largest = LargestCover(rule, doc);
      // A section that cannot be judged (a number that is not finite) is not refused here.
      if (!std::isfinite(largest) || (value >= 0 && value <= largest)) return {};
      // Which breach is named depends only on the sign of the largest cover. For example, a
      // largest cover of −5 refuses every cover as NoRoomForCover, while 102 with a value of 110
      // gives CoverTooLarge and carries 102.
      return {largest < 0 ? RuleBreach::NoRoomForCover : RuleBreach::CoverTooLarge, largest};
    }
  }
  // Reached only for a ValueRule value outside the cases listed; it is treated as keeping the
  // rule.
  return {};
}
