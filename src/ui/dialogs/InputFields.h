// Every number the input dialogs and the input panel edit: where it lives in
// the project, how it is named, and which values make a section that can be
// built. The dialogs refuse a value outside its range on OK; the panel does
// not pass it to the project.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "model/VelmorDoc.h"

// One number of a project, by reference, in whatever project it is asked of.
using DocNumber = std::function<double&(CVELMORDoc&)>;

// The dialog a number belongs to; the panel groups its boxes the same way.
enum class InputGroup {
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

struct NumberField {
  QString key;  // the name of its box, e.g. "bwBox"
  InputGroup group;
  QString label;   // plain text, e.g. "Tala seina laius"
  QString symbol;  // rich text, e.g. "b<sub>w</sub>"; may be empty
  QString unit;    // rich text, e.g. "mm"; may be empty
  DocNumber member;
  ValueRule rule = ValueRule::Any;
  const double CVELMORDoc::*plainMember = nullptr;  // set for a plain member
};

// The numbers of the dialogs, in the order each dialog shows them: the plain
// members, then the rows of the three layer tables (row 1 to 10, Ø, bars,
// gap) and the eleven points of the shear diagram (x, V).
const std::vector<NumberField>& NumberFields();
// The field of a plain member, or nullptr.
const NumberField* FindNumberField(const double CVELMORDoc::*member);
const NumberField* FindNumberField(const QString& key);

// The name of a field for a message: its label and symbol, as rich text.
QString FieldName(const NumberField& field);

// Whether the field's value in `doc` is one it takes. Otherwise the message
// names the field and the range it takes, as rich text.
std::optional<QString> CheckNumber(const NumberField& field, const CVELMORDoc& doc);

// The layer tables of the reinforcement dialog.
struct LayerTableInfo {
  QString key;    // "tension", "compression", "anchored"
  QString title;  // as the dialog titles it
  LayerTable CVELMORDoc::*table;
};
const std::vector<LayerTableInfo>& LayerTables();
