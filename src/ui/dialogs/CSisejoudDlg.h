// The design internal forces: bending moment and shear force.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CSisejoudDlg;
}

class CSisejoudDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CSisejoudDlg(QWidget* parent = nullptr);
  ~CSisejoudDlg() override;

 private:
  std::unique_ptr<Ui::CSisejoudDlg> ui;
};
