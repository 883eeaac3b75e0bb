#include "ui/dialogs/CLabipaine.h"

#include <QMessageBox>
#include <QPointer>

#include "ui_CLabipaine.h"

namespace {

// Tells the user what `box` must hold and puts the focus back in it, opened
// like the number message so that the dialog stays open underneath.
void ReportOutOfRange(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("VELMOR"), text,
                                  QMessageBox::Ok, box->window());
  message->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<QLineEdit> guarded(box);
  QObject::connect(message, &QMessageBox::finished, box, [guarded] {
    if (guarded) guarded->setFocus(Qt::OtherFocusReason);
  });
  message->open();
}

}  // namespace

CLabipaine::CLabipaine(QWidget* parent)
    : DataDialog(parent), ui(std::make_unique<Ui::CLabipaine>()) {
  ui->setupUi(this);
  BindNumber(ui->ageBox, &CVELMORDoc::m_ageAtStriking);
  BindNumber(ui->spanBox, &CVELMORDoc::m_span);
  BindNumber(ui->liveLoadBox, &CVELMORDoc::m_liveLoad);
  BindNumber(ui->rhBox, &CVELMORDoc::m_RH);
}

CLabipaine::~CLabipaine() = default;

void CLabipaine::accept() {
  if (!m_numbers.Read()) return;
  // Annex B of the creep coefficient holds from dry indoor air to wet
  // surroundings; outside that, or not a number, it says nothing.
  const double RH = m_data.m_RH;
  if (!(RH >= kMinRH && RH <= kMaxRH)) {
    ReportOutOfRange(ui->rhBox,
                     QStringLiteral("Õhu suhteline niiskus RH peab olema 20 kuni 100 %."));
    return;
  }
  QDialog::accept();
}
