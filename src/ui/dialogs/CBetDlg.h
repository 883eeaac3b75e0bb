// The concrete: strengths, factors, covers, unit weight and strength class.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CBetDlg;
}

class CBetDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CBetDlg(QWidget* parent = nullptr);
  ~CBetDlg() override;

 protected:
  void LoadOthers() override;
  bool StoreOthers(CVELMORDoc& doc) const override;

 private:
  void ChooseClass(int position);

  std::unique_ptr<Ui::CBetDlg> ui;
};
