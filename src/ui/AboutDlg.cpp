/*
 * Builds a fixed-size About dialog: a 48-pixel program icon beside the name and purpose lines, and
 * an OK button beneath. The labels and button are parented to the dialog, and the layouts pass to
 * it through the outer layout.
 */
#include "ui/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About VELMOR"));
  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(QStringLiteral(":/velmor/velmor.svg")).pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);
  auto* name = new QLabel(QStringLiteral("VELMOR, Version 1.0"), this);
  // The object name makes the version line findable with findChild.
  name->setObjectName(QStringLiteral("VersionLine"));
  auto* purpose =
      new QLabel(QStringLiteral("Raudbetoonristlõike kandevõime, EVS-EN 1992-1-1:2007"), this);
  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(purpose);
  text->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addLayout(text, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Closing via OK goes through accept, so exec() returns Accepted.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
