#include "ui/dialogs/DataDialog.h"

#include <cmath>

bool StoreValue(double& member, double value) {
  const bool same = member == value || (std::isnan(member) && std::isnan(value));
  member = value;
  return !same;
}

void DataDialog::BindNumber(QLineEdit* box, DocNumber member) {
  m_numbers.Bind(box, &member(m_data));
  m_boundNumbers.push_back(std::move(member));
}

void DataDialog::BindNumber(QLineEdit* box, double CVELMORDoc::*member) {
  BindNumber(box, [member](CVELMORDoc& doc) -> double& { return doc.*member; });
}

void DataDialog::LoadFrom(const CVELMORDoc& doc) {
  m_data = doc;
  m_numbers.Show();
  LoadOthers();
}

bool DataDialog::StoreTo(CVELMORDoc& doc) {
  bool changed = false;
  for (const DocNumber& member : m_boundNumbers)
    changed = StoreValue(member(doc), member(m_data)) || changed;
  return StoreOthers(doc) || changed;
}

void DataDialog::accept() {
  if (m_numbers.Read()) QDialog::accept();
}
