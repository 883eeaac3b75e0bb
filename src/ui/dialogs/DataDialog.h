// What every input dialog shares: a working copy of the project that its
// controls edit, the number-box exchange, and the copy back on OK.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "model/VelmorDoc.h"
#include "ui/dialogs/NumberBox.h"

class QLineEdit;

class DataDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  // Copies the project into the dialog and shows the values in the controls.
  void LoadFrom(const CVELMORDoc& doc);
  // Copies the dialog's members back into the project; returns whether any of
  // them changed, so the project can be marked modified.
  bool StoreTo(CVELMORDoc& doc);

  // The report is refreshed after the dialog closes, also after Cancel,
  // unless a dialog says otherwise.
  virtual bool RefreshesAfterCancel() const { return true; }

  // OK reads every number box first; a box without a number keeps the dialog open.
  void accept() override;

 protected:
  // One project number edited in one box. The accessor names the member in
  // any project, so the same binding serves the working copy and the copy back.
  using DocNumber = std::function<double&(CVELMORDoc&)>;
  void BindNumber(QLineEdit* box, DocNumber member);
  void BindNumber(QLineEdit* box, double CVELMORDoc::*member);

  // The members that are not number boxes (texts, flags, the class index).
  virtual void LoadOthers() {}
  virtual bool StoreOthers(CVELMORDoc& /*doc*/) const { return false; }

  CVELMORDoc m_data;  // the dialog's working copy of the project
  NumberExchange m_numbers;

 private:
  std::vector<DocNumber> m_boundNumbers;
};

// Assigns and tells whether the member changed; two NaNs count as equal.
bool StoreValue(double& member, double value);
template <class T>
bool StoreValue(T& member, const T& value) {
  if (member == value) return false;
  member = value;
  return true;
}
