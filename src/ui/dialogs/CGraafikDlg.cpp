#include "ui/dialogs/CGraafikDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "ui_CGraafikDlg.h"

CGraafikDlg::CGraafikDlg(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CGraafikDlg>()) {
  ui->setupUi(this);
  ui->chart->setFrameShape(QFrame::Box);
  ui->chart->setLineWidth(1);

  QGridLayout* grid = ui->pointGrid;
  const QStringList heads = {QStringLiteral("Jrk nr"), QStringLiteral("X (m)"),
                             QStringLiteral("V (kN)")};
  for (int column = 0; column < heads.size(); ++column)
    grid->addWidget(new QLabel(heads[column], this), 0, column, Qt::AlignCenter);
  QList<QWidget*> order;
  for (int point = 0; point < kShearPoints; ++point) {
    grid->addWidget(new QLabel(QString::number(point), this), point + 1, 0, Qt::AlignCenter);
    for (int column = 0; column < 2; ++column) {
      auto* box = new QLineEdit(this);
      box->setObjectName((column == 0 ? QStringLiteral("x") : QStringLiteral("v")) +
                         QString::number(point));
      box->setAlignment(Qt::AlignCenter);
      box->setMaximumWidth(90);
      grid->addWidget(box, point + 1, column + 1);
      order << box;
      // The chart follows every keystroke; a box that holds no number yet
      // keeps its last value there.
      connect(box, &QLineEdit::textEdited, ui->chart, qOverload<>(&QWidget::update));
      if (column == 0)
        BindNumber(box, [point](CVELMORDoc& doc) -> double& { return doc.m_shearX[point]; });
      else
        BindNumber(box, [point](CVELMORDoc& doc) -> double& { return doc.m_shearV[point]; });
    }
  }
  BindNumber(ui->NcpBox, &CVELMORDoc::m_Ncp);
  // The table row by row, then N_cp and "JOONISTA" under it, then OK and Cancel.
  SetTabOrder(order << ui->NcpBox << ui->drawButton);

  ui->chart->SetSource([this] { return TypedDiagram(); });
  connect(ui->drawButton, &QPushButton::clicked, this, &CGraafikDlg::Draw);
}

CGraafikDlg::~CGraafikDlg() = default;

ShearChart* CGraafikDlg::Chart() const { return ui->chart; }

// "JOONISTA": the user asked for it, so a box without a number is reported.
void CGraafikDlg::Draw() {
  m_numbers.Read();
  ui->chart->update();
}

// A repaint takes what can be read and keeps the last value of the rest, so
// a half-typed box does not raise a message on every paint.
ShearChart::Diagram CGraafikDlg::TypedDiagram() {
  m_numbers.ReadQuietly();
  return {m_data.m_shearX, m_data.m_shearV};
}
