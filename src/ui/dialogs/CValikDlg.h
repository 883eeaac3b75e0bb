// Which calculation blocks the report shows.
#pragma once

#include <QCheckBox>
#include <memory>
#include <utility>
#include <vector>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CValikDlg;
}

class CValikDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CValikDlg(QWidget* parent = nullptr);
  ~CValikDlg() override;

  // Cancel leaves the selection and the report as they were.
  bool RefreshesAfterCancel() const override { return false; }

 protected:
  void LoadOthers() override;
  bool StoreOthers(CVELMORDoc& doc) const override;

 private:
  void SelectAll(bool ticked);

  std::unique_ptr<Ui::CValikDlg> ui;
  // Each box with the flag it sets, "Vali kõik" first.
  std::vector<std::pair<QCheckBox*, int CVELMORDoc::*>> m_flags;
};
