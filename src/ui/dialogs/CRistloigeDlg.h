// The cross-section: web height and width, the top flange's width and
// thickness, and the bottom flange's.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CRistloigeDlg;
}

class CRistloigeDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CRistloigeDlg(QWidget* parent = nullptr);
  ~CRistloigeDlg() override;

 private:
  std::unique_ptr<Ui::CRistloigeDlg> ui;
};
