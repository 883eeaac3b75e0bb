// Every input of a project in one list: how the JSON export keys it, the
// member that holds it, its unit, the dialog that edits it, the values it
// takes, its Estonian name and where it stands in the project file. The
// export, the input panel, the dialogs' checks and the tests read this list,
// so a new input is one line here plus its member in CVELMORDoc.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/VelmorDoc.h"

// The dialog that edits an input; the input panel groups its boxes the same way.
enum class InputGroup {
  None,  // edited by no dialog
  Info,
  Concrete,
  Reinforcement,
  Section,
  Cracks,
  ShearDiagram,
  Forces,
  Deflection,
  Selection,
};

// Which values a number takes.
enum class ValueRule {
  Any,
  Positive,     // dimensions, strengths and moduli
  NotNegative,  // dimensions where 0 means "none": the flange, a layer row
  Humidity,     // relative humidity, 20 … 100 %
  CoverBottom,  // a cover leaves room for the stirrup and the bars
  CoverTop,
  CoverSide,
};

using DiagramPoints = std::array<double, kShearPoints>;

// The member that holds an input, by its type.
using InputMember = std::variant<std::string CVELMORDoc::*, double CVELMORDoc::*, int CVELMORDoc::*,
                                 LayerTable CVELMORDoc::*, DiagramPoints CVELMORDoc::*>;

// Where a value stands in the project file: the line and the place on the
// line, both counted from 1. A layer table's row r and column c, or a
// diagram's point r, stand `rowStep` lines and `columnStep` places further on.
struct FilePlace {
  int line = 0;  // 0: not in the file
  int place = 0;
  int rowStep = 0;
  int columnStep = 0;

  int LineOf(int row) const { return line + row * rowStep; }
  int PlaceOf(int column) const { return place + column * columnStep; }
};

struct InputField {
  std::string_view key;  // the member's name, as the JSON export keys it: "m_bw"
  InputMember member;
  InputGroup group;
  ValueRule rule;  // for a layer table or a diagram: of each of its numbers
  FilePlace file;
  std::string_view unit;    // with <sub>/<sup> marks, e.g. "kN/m<sup>3</sup>"; may be empty
  std::string_view symbol;  // with the same marks, e.g. "b<sub>w</sub>"; may be empty
  std::string_view label;   // Estonian, e.g. "Tala seina laius"; a layer table's title
};

// Every input, in the order of CVELMORDoc, which the JSON export keeps.
std::span<const InputField> InputFields();
const InputField* FindInputField(std::string_view key);
// Every input in the order the dialogs and the input panels ask for it: the
// order above, but the concrete's age before the span and the required steel
// before the bending.
std::vector<const InputField*> InputFieldsAsAsked();

// The columns of a layer table's rows, in the order of ReinforcementLayer.
struct LayerColumn {
  std::string_view key;  // as the JSON export names it
  double ReinforcementLayer::*member;
  std::string_view label;  // as the reinforcement dialog heads the column
  std::string_view unit;
};
std::span<const LayerColumn> LayerColumns();

// How a value breaks its field's rule.
enum class RuleBreach {
  None,
  NotPositive,
  Negative,
  OutsideHumidity,
  CoverTooLarge,   // larger than `largestCover`
  NoRoomForCover,  // the stirrup and the bars do not fit even without a cover
};
struct RuleCheck {
  RuleBreach breach = RuleBreach::None;
  double largestCover = 0;  // mm, for the cover rules
};

// Whether `value` keeps `rule` in `doc`, whose other values a cover is judged by.
RuleCheck CheckRule(ValueRule rule, double value, const CVELMORDoc& doc);
