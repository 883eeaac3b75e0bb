// What every input dialog shares: a working copy of the project that its
// controls edit, the number-box exchange, and the copy back on OK.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "model/VelmorDoc.h"
#include "ui/dialogs/InputFields.h"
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

  // OK reads every number box first; a box without a number, or with one
  // its field does not take (InputFields), keeps the dialog open.
  void accept() override;

 protected:
  // One project number edited in one box. The accessor names the member in
  // any project, so the same binding serves the working copy and the copy
  // back. The values the box takes are those of its field: found by the
  // member, or for an accessor by the box's name.
  void BindNumber(QLineEdit* box, DocNumber member);
  void BindNumber(QLineEdit* box, double CVELMORDoc::*member);

  // Tab goes through `inputs` in this order and then to the dialog's buttons
  // in the order they stand, for dialogs that add boxes after their form.
  void SetTabOrder(const QList<QWidget*>& inputs);

  // The members that are not number boxes (texts, flags, the class index).
  virtual void LoadOthers() {}
  virtual bool StoreOthers(CVELMORDoc& /*doc*/) const { return false; }

  CVELMORDoc m_data;  // the dialog's working copy of the project
  NumberExchange m_numbers;

 private:
  CVELMORDoc m_loaded;  // the project as the dialog opened on it
  struct BoundNumber {
    QLineEdit* box;
    DocNumber member;
    const NumberField* field;  // nullptr: any number goes
  };
  void Bind(QLineEdit* box, DocNumber member, const NumberField* field);
  // Reports the first box whose value its field refuses: of the boxes the
  // user changed first, since a cover is judged against the other covers.
  bool CheckValues();

  std::vector<BoundNumber> m_boundNumbers;
};

// Assigns and tells whether the member changed; two NaNs count as equal.
bool StoreValue(double& member, double value);
template <class T>
bool StoreValue(T& member, const T& value) {
  if (member == value) return false;
  member = value;
  return true;
}
