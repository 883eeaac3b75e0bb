// The design shear-force diagram (11 points) and N_cp, with a live chart of
// the diagram as typed. N_cp is the same member the crack data dialog edits.
#pragma once

#include <memory>

#include "ui/dialogs/DataDialog.h"
#include "ui/dialogs/ShearChart.h"

namespace Ui {
class CGraafikDlg;
}

class CGraafikDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CGraafikDlg(QWidget* parent = nullptr);
  ~CGraafikDlg() override;

  ShearChart* Chart() const;

 private:
  void Draw();
  ShearChart::Diagram TypedDiagram();

  std::unique_ptr<Ui::CGraafikDlg> ui;
};
