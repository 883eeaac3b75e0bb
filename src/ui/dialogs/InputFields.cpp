/*
 * Builds the field tables the dialogs use from the model's list of inputs, each one once, on first
 * use. The kind of member in an input's variant decides its entries. A plain double gives one
 * number field, a layer table gives one field per row and column, and diagram points give one per
 * point. A string gives a text field, and an int flag in the Selection group gives a tick box. The
 * tables are function-local statics that are never changed after they are built, so the pointers
 * FindNumberField returns stay valid. CheckNumber turns the model's rule check into a translated
 * message.
 */
#include "ui/dialogs/InputFields.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>
#include <variant>

#include "ui/dialogs/NumberBox.h"

namespace {

// Every message here is looked up under the "InputFields" translation context.
QString Tr(const char* text) { return QCoreApplication::translate("InputFields", text); }

// Built from data and size, so a string_view without a closing null is read only up to its size.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "m_bw" → "bw": the name a box and a layer table go by.
QString ShortName(const InputField& input) { return Text(input.key.substr(2)); }

// The boxes of a layer row's columns are named after the table, this and the row.
const char* const kColumnBoxNames[] = {"Diameter", "Bars", "Gap"};

// Only plain fields get plainMember, so FindNumberField by member never finds a layer cell or a
// diagram point.
void AddPlain(std::vector<NumberField>& fields, const InputField& input, double CVELMORDoc::*member,
              const QString& key) {
  fields.push_back({key, input.group, Text(input.label), Text(input.symbol), Text(input.unit),
                    [member](CVELMORDoc& doc) -> double& { return doc.*member; }, input.rule,
                    member});
}

// Rows 1 to 10 of a layer table, Ø, bars and gap of each; row 0 stands for
// the stirrup and is nobody's to edit.
void AddLayerRows(std::vector<NumberField>& fields, const InputField& input,
                  LayerTable CVELMORDoc::*table) {
  // First character as it is, the rest lowercased: "ABC" gives "Abc" for the message label.
  const QString title = Text(input.label).left(1) + Text(input.label).mid(1).toLower();
  // Starts at 1, so row 0 gets no field and no box.
  for (int row = 1; row < kLayerRows; ++row) {
    int column = 0;
    // Columns are paired with kColumnBoxNames by position: table "tension", the second column and
    // row 4 give "tensionBars4".
    for (const LayerColumn& layerColumn : LayerColumns()) {
      fields.push_back(
          {ShortName(input) + QString::fromLatin1(kColumnBoxNames[column++]) + QString::number(row),
           input.group,
           Tr(QT_TRANSLATE_NOOP("InputFields", "%1, layer %2, %3"))
               .arg(title)
               .arg(row)
               .arg(Text(layerColumn.label)),
           QString(), Text(layerColumn.unit),
           [table, row, cell = layerColumn.member](CVELMORDoc& doc) -> double& {
             // The table, row and column member are captured by value, so the accessor reaches the
             // same cell in any project it is given.
             return (doc.*table)[row].*cell;
           },
           input.rule});
    }
  }
}

void AddDiagramPoints(std::vector<NumberField>& fields, const InputField& input,
                      DiagramPoints CVELMORDoc::*points) {
  // Keys are the lowercased symbol plus the point index; symbol "X" and point 3 give "x3".
  const QString symbol = Text(input.symbol);
  for (int point = 0; point < kShearPoints; ++point)
    fields.push_back(
        {symbol.toLower() + QString::number(point), input.group,
         Tr(QT_TRANSLATE_NOOP("InputFields", "Shear diagram, point %1, %2")).arg(point).arg(symbol),
         QString(), Text(input.unit),
         [points, point](CVELMORDoc& doc) -> double& { return (doc.*points)[point]; }, input.rule});
}

// Fields come in the order of InputFieldsAsAsked, which is the order the dialogs show them.
std::vector<NumberField> MakeFields() {
  std::vector<NumberField> fields;
  for (const InputField* input : InputFieldsAsAsked()) {
    if (const auto* plain = std::get_if<double CVELMORDoc::*>(&input->member))
      AddPlain(fields, *input, *plain, ShortName(*input) + QStringLiteral("Box"));
    else if (const auto* table = std::get_if<LayerTable CVELMORDoc::*>(&input->member))
      AddLayerRows(fields, *input, *table);
    else if (const auto* points = std::get_if<DiagramPoints CVELMORDoc::*>(&input->member))
      AddDiagramPoints(fields, *input, *points);
  }
  // N_cp again: the shear diagram dialog edits the same member.
  NumberField diagramNcp = *std::find_if(fields.begin(), fields.end(), [](const NumberField& f) {
    // The copy keeps plainMember. FindNumberField(&m_Ncp) still returns the original, because that
    // one stands earlier in the list.
    return f.plainMember == &CVELMORDoc::m_Ncp;
  });
  diagramNcp.key = QStringLiteral("diagramNcpBox");
  diagramNcp.group = InputGroup::ShearDiagram;
  fields.push_back(diagramNcp);
  return fields;
}

QString Number(double value) { return NumberText(value); }

}  // namespace

const std::vector<TextField>& TextFields() {
  // The lambda runs once, on the first call, and later calls return the same vector.
  static const std::vector<TextField> texts = [] {
    std::vector<TextField> found;
    for (const InputField* input : InputFieldsAsAsked())
      if (const auto* text = std::get_if<std::string CVELMORDoc::*>(&input->member))
        found.push_back({ShortName(*input) + QStringLiteral("Box"), Text(input->label), *text});
    return found;
  }();
  return texts;
}

const std::vector<FlagField>& FlagFields() {
  static const std::vector<FlagField> flags = [] {
    std::vector<FlagField> found;
    for (const InputField* input : InputFieldsAsAsked()) {
      const auto* flag = std::get_if<int CVELMORDoc::*>(&input->member);
      // Int members outside the Selection group get no tick box.
      if (!flag || input->group != InputGroup::Selection) continue;
      // The first four characters are dropped: "m_showCracks" gives "showCracks", then "Cracks",
      // and after lowercasing the first letter, "cracksCheck".
      const QString name = ShortName(*input).mid(4);  // "showCracks": "Cracks"
      found.push_back({name.left(1).toLower() + name.mid(1) + QStringLiteral("Check"),
                       Text(input->label), *flag});
    }
    return found;
  }();
  return flags;
}

const std::vector<LayerTableInfo>& LayerTables() {
  static const std::vector<LayerTableInfo> tables = [] {
    std::vector<LayerTableInfo> found;
    // Walks the full InputFields() list rather than the asked order that the other tables use.
    for (const InputField& input : InputFields())
      if (const auto* table = std::get_if<LayerTable CVELMORDoc::*>(&input.member))
        found.push_back({ShortName(input), Text(input.label), *table});
    return found;
  }();
  return tables;
}

const std::vector<NumberField>& NumberFields() {
  // MakeFields runs only once, and the vector never changes afterwards, so field addresses stay
  // fixed.
  static const std::vector<NumberField> fields = MakeFields();
  return fields;
}

// The non-null test means a null member pointer finds nothing, not the first field without a
// plainMember.
const NumberField* FindNumberField(const double CVELMORDoc::*member) {
  for (const NumberField& field : NumberFields())
    if (field.plainMember && field.plainMember == member) return &field;
  return nullptr;
}

const NumberField* FindNumberField(const QString& key) {
  for (const NumberField& field : NumberFields())
    if (field.key == key) return &field;
  return nullptr;
}

QString FieldName(const NumberField& field) {
  // With an empty symbol the name is the label alone, with no trailing space.
  return field.symbol.isEmpty() ? field.label : field.label + QLatin1Char(' ') + field.symbol;
}

std::optional<QString> CheckNumber(const NumberField& field, const CVELMORDoc& doc) {
  // CheckRule is given the whole project, not just the value, so a rule can weigh it against other
  // members.
  const RuleCheck check = CheckRule(field.rule, field.member(const_cast<CVELMORDoc&>(doc)), doc);
  const QString name = FieldName(field);
  switch (check.breach) {
    case RuleBreach::None:
      return std::nullopt;
    case RuleBreach::NotPositive:
      return Tr(QT_TRANSLATE_NOOP("InputFields", "%1 must be greater than 0.")).arg(name);
    case RuleBreach::Negative:
      return Tr(QT_TRANSLATE_NOOP("InputFields", "%1 must not be negative.")).arg(name);
    case RuleBreach::OutsideHumidity:
      return Tr(QT_TRANSLATE_NOOP("InputFields", "%1 must be from 20 to 100 %.")).arg(name);
    case RuleBreach::NoRoomForCover:
      return Tr(QT_TRANSLATE_NOOP(
                    "InputFields",
                    "%1: the stirrup and the bars do not fit in the section even without a "
                    "cover."))
          .arg(name);
    // The largest cover the check found fills %2 in the same text form a box shows.
    case RuleBreach::CoverTooLarge:
      return Tr(QT_TRANSLATE_NOOP(
                    "InputFields",
                    "%1 must be from 0 to %2 mm; a larger cover leaves no room for the stirrup and "
                    "the bars."))
          .arg(name, Number(check.largestCover));
  }
  // Reached only if breach holds no listed value; it counts as no breach.
  return std::nullopt;
}
