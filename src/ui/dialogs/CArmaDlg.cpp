/*
 * Builds the steel dialog, binding six steel and stirrup boxes by member pointer and three
 * bar-layer tables in code. Each table gets ten rows of three boxes, and each box is bound through
 * a lambda to its own cell in the document's LayerTable. m_layerBoxes gathers the boxes in
 * creation order, which the tab order then follows.
 */
#include "ui/dialogs/CArmaDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui_CArmaDlg.h"

namespace {

// Only rows 1 to 10 get boxes; row 0 of each table is never built here.
constexpr int kFirstEditedRow = 1;
constexpr int kLastEditedRow = 10;

QLineEdit* MakeLayerBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignCenter);
  box->setMinimumWidth(56);
  box->setMaximumWidth(72);
  return box;
}

}  // namespace

CArmaDlg::CArmaDlg(QWidget* parent) : DataDialog(parent), ui(std::make_unique<Ui::CArmaDlg>()) {
  ui->setupUi(this);
  ui->grid->setColumnStretch(4, 1);  // keep the steel boxes to a number's width
  BindNumber(ui->fykBox, &CVELMORDoc::m_fyk);
  BindNumber(ui->EsBox, &CVELMORDoc::m_Es);
  BindNumber(ui->gammaSBox, &CVELMORDoc::m_gammaS);
  BindNumber(ui->fywkBox, &CVELMORDoc::m_fywk);
  BindNumber(ui->stirrupDiaBox, &CVELMORDoc::m_stirrupDia);
  BindNumber(ui->stirrupLegsBox, &CVELMORDoc::m_stirrupLegs);

  BuildLayerTable(ui->tensionTable, QStringLiteral("tension"), &CVELMORDoc::m_tension,
                  QStringLiteral("Tõmbearmatuuri esimese kihi ja rangi puhas vahe mm"),
                  QStringLiteral("Tõmbearmatuuri teise ja esimese kihi puhas vahe mm "));
  BuildLayerTable(ui->compressionTable, QStringLiteral("compression"), &CVELMORDoc::m_compression,
                  QStringLiteral("Survearmatuuri esimese kihi ja rangi puhas vahe mm"),
                  QStringLiteral("Srvearmatuuri teise ja esimese kihi puhas vahe mm"));
  BuildLayerTable(ui->anchoredTable, QStringLiteral("anchored"), &CVELMORDoc::m_anchored, {}, {});

  // The tables come after the steel boxes and before OK, as they stand:
  // table by table, row by row.
  SetTabOrder(QList<QWidget*>{ui->fykBox, ui->EsBox, ui->gammaSBox, ui->fywkBox, ui->stirrupDiaBox,
                              ui->stirrupLegsBox} +
              m_layerBoxes);
}

CArmaDlg::~CArmaDlg() = default;

void CArmaDlg::BuildLayerTable(QGroupBox* group, const QString& name, LayerTable CVELMORDoc::*table,
                               const QString& firstGapTip, const QString& secondGapTip) {
  // The static_cast assumes the group's layout from the form is a QGridLayout.
  auto* grid = static_cast<QGridLayout*>(group->layout());
  const QStringList heads = {QStringLiteral("kihi nr"), QStringLiteral("Ø (mm)"),
                             QStringLiteral("n rauda"), QStringLiteral("puhas vahe")};
  for (int column = 0; column < heads.size(); ++column)
    grid->addWidget(new QLabel(heads[column], group), 0, column, Qt::AlignCenter);

  using Field = double ReinforcementLayer::*;
  // The order of these entries gives the columns 1 to 3 and the object-name suffixes.
  const std::pair<const char*, Field> fields[] = {{"Diameter", &ReinforcementLayer::diameter},
                                                  {"Bars", &ReinforcementLayer::barCount},
                                                  {"Gap", &ReinforcementLayer::clearGap}};
  for (int row = kFirstEditedRow; row <= kLastEditedRow; ++row) {
    grid->addWidget(new QLabel(QString::number(row), group), row, 0, Qt::AlignCenter);
    for (int column = 0; column < 3; ++column) {
      const auto& [suffix, field] = fields[column];
      // For the name "tension", row 2 and column 2, the box is named "tensionGap2".
      QLineEdit* box = MakeLayerBox(group, name + suffix + QString::number(row));
      grid->addWidget(box, row, column + 1);
      m_layerBoxes << box;
      // The table, row and field are captured by value, so each box reaches the same cell in
      // whatever document it is given.
      BindNumber(box, [table, row, field](CVELMORDoc& doc) -> double& {
        return (doc.*table)[row].*field;
      });
    }
  }
  // These lookups depend on the names built above: the tips go on the gap boxes of rows 1 and 2.
  auto* firstGap = group->findChild<QLineEdit*>(name + QStringLiteral("Gap1"));
  auto* secondGap = group->findChild<QLineEdit*>(name + QStringLiteral("Gap2"));
  firstGap->setToolTip(firstGapTip);
  secondGap->setToolTip(secondGapTip);
}
