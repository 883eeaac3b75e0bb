// The reinforcing steel, the stirrups and rows 1..10 of the three bar-layer
// tables. Row 0 stands for the stirrup and is not the dialog's to change.
#pragma once

#include <QList>
#include <memory>

#include "ui/dialogs/DataDialog.h"

namespace Ui {
class CArmaDlg;
}
class QGroupBox;

class CArmaDlg : public DataDialog {
  Q_OBJECT

 public:
  explicit CArmaDlg(QWidget* parent = nullptr);
  ~CArmaDlg() override;

 private:
  // Fills a table's group box with its heads, row numbers and boxes; the boxes
  // are named `name` + "Diameter" / "Bars" / "Gap" + the row number.
  void BuildLayerTable(QGroupBox* group, const QString& name, LayerTable CVELMORDoc::*table,
                       const QString& firstGapTip, const QString& secondGapTip);

  std::unique_ptr<Ui::CArmaDlg> ui;
  QList<QWidget*> m_layerBoxes;  // in the order they stand
};
