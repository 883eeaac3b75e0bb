// The job information printed in the page header and footer; any text goes.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CInfoUusDlg;
}

class CInfoUusDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CInfoUusDlg(QWidget* parent = nullptr);
  ~CInfoUusDlg() override;

 protected:
  void LoadOthers() override;
  bool StoreOthers(CVELMORDoc& doc) const override;

 private:
  std::unique_ptr<Ui::CInfoUusDlg> ui;
};
