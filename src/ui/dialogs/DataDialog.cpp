#include "ui/dialogs/DataDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <cmath>

bool StoreValue(double& member, double value) {
  const bool same = member == value || (std::isnan(member) && std::isnan(value));
  member = value;
  return !same;
}

void DataDialog::Bind(QLineEdit* box, DocNumber member, const NumberField* field) {
  m_numbers.Bind(box, &member(m_data));
  m_boundNumbers.push_back({box, std::move(member), field});
}

void DataDialog::BindNumber(QLineEdit* box, DocNumber member) {
  Bind(box, std::move(member), FindNumberField(box->objectName()));
}

void DataDialog::BindNumber(QLineEdit* box, double CVELMORDoc::*member) {
  Bind(
      box, [member](CVELMORDoc& doc) -> double& { return doc.*member; }, FindNumberField(member));
}

void DataDialog::LoadFrom(const CVELMORDoc& doc) {
  m_loaded = doc;
  m_data = doc;
  m_numbers.Show();
  LoadOthers();
}

bool DataDialog::StoreTo(CVELMORDoc& doc) {
  bool changed = false;
  for (const BoundNumber& bound : m_boundNumbers)
    changed = StoreValue(bound.member(doc), bound.member(m_data)) || changed;
  return StoreOthers(doc) || changed;
}

bool DataDialog::CheckValues() {
  for (bool changed : {true, false}) {
    for (const BoundNumber& bound : m_boundNumbers) {
      if (!bound.field) continue;
      const bool same = bound.member(m_loaded) == bound.member(m_data);
      if (same == changed) continue;
      if (const std::optional<QString> refusal = CheckNumber(*bound.field, m_data)) {
        ReportRefusedValue(bound.box, *refusal);
        return false;
      }
    }
  }
  return true;
}

void DataDialog::accept() {
  if (m_numbers.Read() && CheckValues()) QDialog::accept();
}

void DataDialog::SetTabOrder(const QList<QWidget*>& inputs) {
  QList<QWidget*> order = inputs;
  if (auto* buttons = findChild<QDialogButtonBox*>()) {
    // The box's layout holds the buttons as they stand, left to right.
    for (int i = 0; buttons->layout() && i < buttons->layout()->count(); ++i)
      if (auto* button = qobject_cast<QAbstractButton*>(buttons->layout()->itemAt(i)->widget()))
        order << button;
  }
  // Qt takes widgets with only unfocusable ones between them as in order,
  // even across the end of the chain; while the dialog takes focus itself,
  // the widgets that stand after the last input really move there.
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(Qt::TabFocus);
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  setFocusPolicy(policy);
  // The dialog opens in its first box, not on a button.
  if (!inputs.isEmpty()) inputs.first()->setFocus();
}
