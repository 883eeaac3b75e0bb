/*
 * Binds the four deflection inputs to document members by member pointer and adds no other loading
 * or storing.
 */
#include "ui/dialogs/CLabipaine.h"

#include "ui_CLabipaine.h"

CLabipaine::CLabipaine(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CLabipaine>()) {
  ui->setupUi(this);
  BindNumber(ui->ageBox, &CVELMORDoc::m_ageAtStriking);
  BindNumber(ui->spanBox, &CVELMORDoc::m_span);
  BindNumber(ui->liveLoadBox, &CVELMORDoc::m_liveLoad);
  BindNumber(ui->rhBox, &CVELMORDoc::m_RH);
}

CLabipaine::~CLabipaine() = default;
