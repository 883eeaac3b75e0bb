#include "ui/dialogs/CSisejoudDlg.h"

#include "ui_CSisejoudDlg.h"

CSisejoudDlg::CSisejoudDlg(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CSisejoudDlg>()) {
  ui->setupUi(this);
  // The moment box shows M_Ed with its sign and OK stores what it holds, so
  // closing the dialog never turns a hogging moment into a sagging one.
  BindNumber(ui->MEdBox, &CVELMORDoc::m_MEd);
  BindNumber(ui->VEdBox, &CVELMORDoc::m_VEd);
}

CSisejoudDlg::~CSisejoudDlg() = default;
