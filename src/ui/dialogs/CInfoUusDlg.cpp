/*
 * Edits four free-text job fields that are not bound as numbers. LoadOthers copies them from
 * m_data into the boxes, and StoreOthers writes the boxes' text into the document and reports
 * whether any field changed.
 */
#include "ui/dialogs/CInfoUusDlg.h"

#include "ui_CInfoUusDlg.h"

CInfoUusDlg::CInfoUusDlg(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CInfoUusDlg>()) {
  ui->setupUi(this);
}

CInfoUusDlg::~CInfoUusDlg() = default;

void CInfoUusDlg::LoadOthers() {
  ui->jobTitleBox->setText(QString::fromStdString(m_data.m_jobTitle));
  ui->clientBox->setText(QString::fromStdString(m_data.m_client));
  ui->calculatedByBox->setText(QString::fromStdString(m_data.m_calculatedBy));
  ui->programOwnerBox->setText(QString::fromStdString(m_data.m_programOwner));
}

bool CInfoUusDlg::StoreOthers(CVELMORDoc& doc) const {
  bool changed = StoreValue(doc.m_jobTitle, ui->jobTitleBox->text().toStdString());
  // StoreValue is called before the ||, so every field is stored. With the operands swapped, the
  // first change would short-circuit the later stores.
  changed = StoreValue(doc.m_client, ui->clientBox->text().toStdString()) || changed;
  changed = StoreValue(doc.m_calculatedBy, ui->calculatedByBox->text().toStdString()) || changed;
  return StoreValue(doc.m_programOwner, ui->programOwnerBox->text().toStdString()) || changed;
}
