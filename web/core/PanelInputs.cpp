/*
 * Describes the web panel's inputs as JSON and writes the panel's edits into a project, using each
 * InputField's pointer to a CVELMORDoc member. The variant's alternative decides an input's kind:
 * string, double and int members are texts, numbers and flags, the int member m_concreteClass is
 * the strength class, a LayerTable is a table, and anything else is shear points. The setters find
 * a field by key, check the alternative, then assign through the member pointer; cells are first
 * checked against the field's rule on a copy.
 */
#include "PanelInputs.h"

#include <variant>

#include "model/ConcreteClassTable.h"
#include "report/JsonWriter.h"

namespace {

// True only for an int member that points at m_concreteClass.
bool IsStrengthClass(const InputField& field) {
  const auto* member = std::get_if<int CVELMORDoc::*>(&field.member);
  return member != nullptr && *member == &CVELMORDoc::m_concreteClass;
}

void WriteKind(JsonWriter& json, const InputField& field) {
  // Checked before the plain int case, otherwise the strength class would be written as a flag.
  if (IsStrengthClass(field)) {
    json.Value("kind", std::string("class"));
    json.BeginArray("classes");
    for (const int position : OfferedConcreteClasses()) {
      json.BeginObject();
      json.Value("position", position);
      json.Value("text", std::string(ConcreteClassTable[std::size_t(position)].text));
      json.EndObject();
    }
    json.EndArray();
  } else if (std::holds_alternative<double CVELMORDoc::*>(field.member)) {
    json.Value("kind", std::string("number"));
  } else if (std::holds_alternative<std::string CVELMORDoc::*>(field.member)) {
    json.Value("kind", std::string("text"));
  } else if (std::holds_alternative<int CVELMORDoc::*>(field.member)) {
    json.Value("kind", std::string("flag"));
  } else if (std::holds_alternative<LayerTable CVELMORDoc::*>(field.member)) {
    json.Value("kind", std::string("table"));
    // Row 0 stands for the stirrup and is nobody's to edit.
    json.Value("firstRow", 1);
    json.Value("rows", kLayerRows);
    json.BeginArray("columns");
    for (const LayerColumn& column : LayerColumns()) {
      json.BeginObject();
      json.Value("key", std::string(column.key));
      json.Value("label", std::string(column.label));
      json.Value("unit", std::string(column.unit));
      json.EndObject();
    }
    json.EndArray();
  } else {
    json.Value("kind", std::string("points"));
    json.Value("firstRow", 0);
    json.Value("rows", kShearPoints);
  }
}

// An input the panel shows: every input a dialog edits.
bool OnPanel(const InputField& field) { return field.group != InputGroup::None; }

}  // namespace

std::string PanelInputsJson() {
  JsonWriter json;
  json.BeginArray();
  for (const InputField* field : InputFieldsAsAsked()) {
    // Fields whose group is None are left out of the array.
    if (!OnPanel(*field)) continue;
    json.BeginObject();
    json.Value("key", std::string(field->key));
    WriteKind(json, *field);
    json.Value("group", static_cast<int>(field->group));
    json.Value("rule", static_cast<int>(field->rule));
    json.Value("unit", std::string(field->unit));
    json.Value("symbol", std::string(field->symbol));
    json.Value("label", std::string(field->label));
    json.EndObject();
  }
  json.EndArray();
  return json.Take();
}

// Returns false, leaving the document alone, when the key is unknown or its member is not a
// string.
bool SetTextInput(CVELMORDoc& doc, std::string_view key, std::string_view text) {
  const InputField* field = FindInputField(key);
  const auto* member = field ? std::get_if<std::string CVELMORDoc::*>(&field->member) : nullptr;
  if (member == nullptr) return false;
  doc.*(*member) = std::string(text);
  return true;
}

bool SetFlagInput(CVELMORDoc& doc, std::string_view key, bool on) {
  const InputField* field = FindInputField(key);
  const auto* flag = field ? std::get_if<int CVELMORDoc::*>(&field->member) : nullptr;
  // Only int members in the Selection group count; other int fields are refused.
  if (flag == nullptr || field->group != InputGroup::Selection) return false;
  // The m_showAll field sets every Selection flag, itself included; any other sets each Selection
  // field sharing its member.
  const bool all = *flag == &CVELMORDoc::m_showAll;
  for (const InputField& other : InputFields()) {
    const auto* otherFlag = std::get_if<int CVELMORDoc::*>(&other.member);
    if (otherFlag != nullptr && other.group == InputGroup::Selection &&
        (all || *otherFlag == *flag))
      doc.*(*otherFlag) = on ? 1 : 0;
  }
  return true;
}

// Returns −1 for an unknown key, a field that is neither a table nor points, or a cell out of
// range; otherwise the rule's breach as a number, 0 when the value was stored.
int SetCellInput(CVELMORDoc& doc, std::string_view key, int row, int column, double value) {
  const InputField* field = FindInputField(key);
  if (field == nullptr) return -1;
  // The edit goes into a copy, so the document stays as it was when the value is refused.
  CVELMORDoc changed = doc;
  if (const auto* table = std::get_if<LayerTable CVELMORDoc::*>(&field->member)) {
    const auto columns = LayerColumns();
    // Row 0 is refused as well as rows past the table, so only rows 1 to kLayerRows − 1 can be
    // set.
    if (row < 1 || row >= kLayerRows || column < 0 || column >= static_cast<int>(columns.size()))
      return -1;
    (changed.*(*table))[static_cast<std::size_t>(row)].*
        columns[static_cast<std::size_t>(column)].member = value;
  } else if (const auto* points = std::get_if<DiagramPoints CVELMORDoc::*>(&field->member)) {
    if (row < 0 || row >= kShearPoints) return -1;
    (changed.*(*points))[static_cast<std::size_t>(row)] = value;
  } else {
    return -1;
  }
  // The rule sees the whole copy with the new value in place, so it can weigh the value against
  // the rest of the project.
  const RuleBreach breach = CheckRule(field->rule, value, changed).breach;
  if (breach != RuleBreach::None) return static_cast<int>(breach);
  doc = changed;
  return 0;
}
