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

  // The relative humidity the creep coefficient is defined for, in %.
  static constexpr double kMinRH = 20;
  static constexpr double kMaxRH = 100;

  // As every dialog's OK, and a humidity outside kMinRH … kMaxRH keeps the
  // dialog open with a word to the user.
  void accept() override;

 private:
  std::unique_ptr<Ui::CLabipaine> ui;
};
