// The deflection data: concrete age at striking, span, imposed load and the
// relative humidity that the creep coefficient depends on.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CLabipaine;
}

class CLabipaine : public DataDialog {
  Q_OBJECT

 public:
  explicit CLabipaine(QWidget* parent = nullptr);
  ~CLabipaine() override;

 private:
  std::unique_ptr<Ui::CLabipaine> ui;
};
