#include "ui/dialogs/CRistloigeDlg.h"

#include "ui_CRistloigeDlg.h"

CRistloigeDlg::CRistloigeDlg(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CRistloigeDlg>()) {
  ui->setupUi(this);
  // The labels stand on a light grey ground, in black whatever the look:
  // a dark look's light text would vanish on it. The boxes and buttons keep theirs.
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor(240, 240, 240));
  ground.setColor(QPalette::WindowText, Qt::black);
  setPalette(ground);
  setAutoFillBackground(true);

  BindNumber(ui->hwBox, &CVELMORDoc::m_hw);
  BindNumber(ui->bwBox, &CVELMORDoc::m_bw);
  BindNumber(ui->bfBox, &CVELMORDoc::m_bf);
  BindNumber(ui->hfBox, &CVELMORDoc::m_hf);
  BindNumber(ui->bfaBox, &CVELMORDoc::m_bfa);
  BindNumber(ui->hfaBox, &CVELMORDoc::m_hfa);
}

CRistloigeDlg::~CRistloigeDlg() = default;
