// The crack data: prestressing force, the quasi-permanent moment and axial force, the
// characteristic moment, the crack coefficients and the crack-width limit.
// N_cp is the same member the shear diagram dialog edits.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CPraodDlg;
}

class CPraodDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CPraodDlg(QWidget* parent = nullptr);
  ~CPraodDlg() override;

 private:
  std::unique_ptr<Ui::CPraodDlg> ui;
};
