// The cross-section: web height and width, flange width and thickness.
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
