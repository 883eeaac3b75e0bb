/*
 * Binds the ten crack inputs to document members by member pointer. Because m_Ncp is bound here
 * and in the shear diagram dialog, a value stored by either one reaches the same member.
 */
#include "ui/dialogs/CPraodDlg.h"

#include "ui_CPraodDlg.h"

CPraodDlg::CPraodDlg(QWidget* parent) : DataDialog(parent), ui(std::make_unique<Ui::CPraodDlg>()) {
  ui->setupUi(this);
  BindNumber(ui->NcpBox, &CVELMORDoc::m_Ncp);
  BindNumber(ui->MEtBox, &CVELMORDoc::m_MEt);
  BindNumber(ui->MEkBox, &CVELMORDoc::m_MEk);
  BindNumber(ui->NEtBox, &CVELMORDoc::m_NEt);
  BindNumber(ui->k1Box, &CVELMORDoc::m_k1);
  BindNumber(ui->k2Box, &CVELMORDoc::m_k2);
  BindNumber(ui->k3Box, &CVELMORDoc::m_k3);
  BindNumber(ui->k4Box, &CVELMORDoc::m_k4);
  BindNumber(ui->ktBox, &CVELMORDoc::m_kt);
  BindNumber(ui->wMaxBox, &CVELMORDoc::m_wMax);
}

CPraodDlg::~CPraodDlg() = default;
