// Every number the input dialogs and the input panel edit, one box each, as
// the project's list of inputs (model/InputFields.h) names them and rules
// their values. The dialogs refuse a value outside its range on OK; the panel
// does not pass it to the project.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/InputFields.h"
#include "model/VelmorDoc.h"

// One number of a project, by reference, in whatever project it is asked of.
using DocNumber = std::function<double&(CVELMORDoc&)>;

struct NumberField {
  QString key;  // the name of its box, e.g. "bwBox", "tensionBars4", "v10"
  InputGroup group;
  QString label;   // plain text, e.g. "Tala seina laius"
  QString symbol;  // rich text, e.g. "b<sub>w</sub>"; may be empty
  QString unit;    // rich text, e.g. "mm"; may be empty
  DocNumber member;
  ValueRule rule = ValueRule::Any;
  const double CVELMORDoc::*plainMember = nullptr;  // set for a plain member
};

// The numbers of the dialogs, each group's in the order its dialog shows
// them: a plain member's box is named after it ("m_bw": "bwBox"), a layer
// table's rows 1 to 10 after the table, the column and the row
// ("tensionBars4"), a diagram point after its symbol ("x3", "v10"); N_cp
// stands in the shear diagram's group a second time as "diagramNcpBox".
const std::vector<NumberField>& NumberFields();
// The field of a plain member, or nullptr.
const NumberField* FindNumberField(const double CVELMORDoc::*member);
const NumberField* FindNumberField(const QString& key);

// The name of a field for a message: its label and symbol, as rich text.
QString FieldName(const NumberField& field);

// Whether the field's value in `doc` is one it takes. Otherwise the message
// names the field and the range it takes, as rich text.
std::optional<QString> CheckNumber(const NumberField& field, const CVELMORDoc& doc);

// The job information's texts and the report selection's flags, in the order
// their dialogs show them: "m_client" has the box "clientBox", "m_showCracks"
// the tick box "cracksCheck".
struct TextField {
  QString key;
  QString label;
  std::string CVELMORDoc::*member;
};
const std::vector<TextField>& TextFields();
struct FlagField {
  QString key;
  QString label;
  int CVELMORDoc::*flag;
};
const std::vector<FlagField>& FlagFields();

// The layer tables of the reinforcement dialog.
struct LayerTableInfo {
  QString key;    // "tension", "compression", "anchored"
  QString title;  // as the dialog titles it
  LayerTable CVELMORDoc::*table;
};
const std::vector<LayerTableInfo>& LayerTables();
