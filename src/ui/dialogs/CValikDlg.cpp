/*
 * Pairs nine check boxes with integer show flags. The first pair is the "all" box, which drives
 * every flag, and the rest each set their own flag as soon as they are clicked. LoadOthers ticks
 * boxes from m_data, and StoreOthers copies all nine flags to the document.
 */
#include "ui/dialogs/CValikDlg.h"

#include "ui_CValikDlg.h"

CValikDlg::CValikDlg(QWidget* parent) : DataDialog(parent), ui(std::make_unique<Ui::CValikDlg>()) {
  ui->setupUi(this);
  m_flags = {
      {ui->allCheck, &CVELMORDoc::m_showAll},
      {ui->concreteCheck, &CVELMORDoc::m_showConcrete},
      {ui->steelCheck, &CVELMORDoc::m_showSteel},
      {ui->requiredSteelCheck, &CVELMORDoc::m_showRequiredSteel},
      {ui->bendingCheck, &CVELMORDoc::m_showBending},
      {ui->cracksCheck, &CVELMORDoc::m_showCracks},
      {ui->shearConcreteCheck, &CVELMORDoc::m_showShearConcrete},
      {ui->stirrupsCheck, &CVELMORDoc::m_showStirrups},
      {ui->deflectionCheck, &CVELMORDoc::m_showDeflection},
  };
  connect(ui->allCheck, &QCheckBox::clicked, this, &CValikDlg::SelectAll);
  // A single box sets only its own flag; "Vali kõik" stays as it is.
  for (size_t i = 1; i < m_flags.size(); ++i) {
    const auto [box, flag] = m_flags[i];
    connect(box, &QCheckBox::clicked, this,
            [this, flag](bool ticked) { m_data.*flag = ticked ? 1 : 0; });
  }
}

CValikDlg::~CValikDlg() = default;

void CValikDlg::LoadOthers() {
  // Only a flag equal to 1 ticks its box; any other value leaves it clear.
  for (const auto& [box, flag] : m_flags) box->setChecked(m_data.*flag == 1);
}

bool CValikDlg::StoreOthers(CVELMORDoc& doc) const {
  bool changed = false;
  // StoreValue comes first so that every flag is stored even after an earlier one has changed.
  for (const auto& [box, flag] : m_flags) changed = StoreValue(doc.*flag, m_data.*flag) || changed;
  return changed;
}

void CValikDlg::SelectAll(bool ticked) {
  for (const auto& [box, flag] : m_flags) {
    // setChecked does not emit clicked, so the per-box handlers stay silent and each flag is set
    // here directly.
    box->setChecked(ticked);
    m_data.*flag = ticked ? 1 : 0;
  }
}
