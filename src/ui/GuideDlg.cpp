/*
 * Builds a closable dialog that reads an HTML guide from the program's resources into a text
 * browser whose links can be followed.
 */
#include "ui/GuideDlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

GuideDlg::GuideDlg(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("GuideDlg"));
  setWindowTitle(tr("User's Guide"));
  QFile guide(QStringLiteral(":/velmor/guide_et.html"));
  // A resource that cannot be opened leaves the browser empty, and no message is shown.
  if (guide.open(QIODevice::ReadOnly)) m_browser->setHtml(QString::fromUtf8(guide.readAll()));
  m_browser->setOpenLinks(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_browser);
  layout->addWidget(buttons);
  resize(720, 640);
}
