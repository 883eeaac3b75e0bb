#include "ui/dialogs/CBetDlg.h"

#include <QSignalBlocker>

#include "model/ConcreteClassTable.h"
#include "ui_CBetDlg.h"

CBetDlg::CBetDlg(QWidget* parent) : DataDialog(parent), ui(std::make_unique<Ui::CBetDlg>()) {
  ui->setupUi(this);
  BindNumber(ui->fckBox, &CVELMORDoc::m_fck);
  BindNumber(ui->EcmBox, &CVELMORDoc::m_Ecm);
  BindNumber(ui->gammaCBox, &CVELMORDoc::m_gammaC);
  BindNumber(ui->alphaCCBox, &CVELMORDoc::m_alphaCC);
  BindNumber(ui->coverBottomBox, &CVELMORDoc::m_coverBottom);
  BindNumber(ui->coverSideBox, &CVELMORDoc::m_coverSide);
  BindNumber(ui->coverTopBox, &CVELMORDoc::m_coverTop);
  BindNumber(ui->unitWeightBox, &CVELMORDoc::m_unitWeight);

  for (const ConcreteClass& entry : ConcreteClassTable)
    ui->classCombo->addItem(QString::fromUtf8(entry.text.data(), qsizetype(entry.text.size())));
  connect(ui->classCombo, &QComboBox::currentIndexChanged, this, &CBetDlg::ChooseClass);
}

CBetDlg::~CBetDlg() = default;

void CBetDlg::LoadOthers() {
  // A stored position outside the list selects nothing and stays as it is
  // until the user picks a class.
  const QSignalBlocker quiet(ui->classCombo);
  ui->classCombo->setCurrentIndex(m_data.m_concreteClass >= 0 &&
                                          m_data.m_concreteClass < ui->classCombo->count()
                                      ? m_data.m_concreteClass
                                      : -1);
}

bool CBetDlg::StoreOthers(CVELMORDoc& doc) const {
  return StoreValue(doc.m_concreteClass, m_data.m_concreteClass);
}

// Choosing a class sets f_ck and E_cm from the table over whatever was typed;
// the other boxes keep what the user typed.
void CBetDlg::ChooseClass(int position) {
  if (position < 0) return;
  const bool allRead = m_numbers.Read();
  ChooseConcreteClass(m_data, position);
  if (allRead) {
    m_numbers.Show();
  } else {
    // Leave the box the user has to correct as it is.
    m_numbers.Show(&m_data.m_fck);
    m_numbers.Show(&m_data.m_Ecm);
  }
}
