/*
 * A dialog with two ticked lists. Ticking a toolbar in the left list shows or hides it at once.
 * The commands ticked in the right list become a new user toolbar, which the frame creates through
 * AddUserToolBar; the toolbar list is then refilled.
 */
#include "ui/ToolbarCustomizeDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolBar>

#include "ui/CMainFrame.h"
#include "ui/CommandTable.h"

ToolbarCustomizeDlg::ToolbarCustomizeDlg(CMainFrame& frame)
    : QDialog(&frame),
      m_frame(frame),
      m_toolbars(new QListWidget(this)),
      m_commands(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Customize"));
  // Commands with a name that a user toolbar can carry; a command that
  // appears under two identifiers is offered once.
  QSet<QString> offered{QStringLiteral("Recent File")};
  for (const CommandInfo& info : CommandTable()) {
    // Commands the program does not handle, commands without a name and checkable commands are
    // left out.
    if (!info.handled || info.text[0] == '\0' || info.checkable) continue;
    // Accelerator ampersands are stripped, so "&Open" and "Open" count as one; the first in table
    // order wins.
    const QString text = CommandText(info.text).remove(QLatin1Char('&')).trimmed();
    if (offered.contains(text)) continue;
    offered.insert(text);
    auto* item = new QListWidgetItem(text, m_commands);
    // NewToolbar reads the command id back from this role.
    item->setData(Qt::UserRole, info.id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_commands->sortItems();
  connect(m_toolbars, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // The row number matches the position in ToolBars() only while the list is in step with the
    // frame, which is why NewToolbar refills it.
    const int index = m_toolbars->row(item);
    const QList<QToolBar*> bars = m_frame.ToolBars();
    if (index >= 0 && index < bars.size())
      bars[index]->setVisible(item->checkState() == Qt::Checked);
  });

  auto* create = new QPushButton(tr("&New toolbar from the ticked commands..."), this);
  connect(create, &QPushButton::clicked, this, &ToolbarCustomizeDlg::NewToolbar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close emits rejected; it is mapped to accept so the dialog always ends as accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  auto* toolbarsLabel = new QLabel(tr("&Toolbars:"), this);
  toolbarsLabel->setBuddy(m_toolbars);
  auto* commandsLabel = new QLabel(tr("C&ommands:"), this);
  commandsLabel->setBuddy(m_commands);
  layout->addWidget(toolbarsLabel, 0, 0);
  layout->addWidget(commandsLabel, 0, 1);
  layout->addWidget(m_toolbars, 1, 0);
  layout->addWidget(m_commands, 1, 1);
  layout->addWidget(create, 2, 1);
  layout->addWidget(buttons, 3, 0, 1, 2);
  FillToolbars();
  resize(520, 380);
}

void ToolbarCustomizeDlg::FillToolbars() {
  // Blocks itemChanged while check states are set, so filling the list does not toggle any
  // toolbar.
  const QSignalBlocker block(m_toolbars);
  m_toolbars->clear();
  for (QToolBar* bar : m_frame.ToolBars()) {
    auto* item = new QListWidgetItem(bar->windowTitle(), m_toolbars);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
  }
}

void ToolbarCustomizeDlg::NewToolbar() {
  QList<int> ids;
  for (int i = 0; i < m_commands->count(); ++i)
    if (m_commands->item(i)->checkState() == Qt::Checked)
      ids << m_commands->item(i)->data(Qt::UserRole).toInt();
  if (ids.isEmpty()) return;
  const int number = m_frame.ToolBars().size() - 2;
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("New toolbar"), tr("Toolbar name:"),
                                             QLineEdit::Normal, tr("Custom %1").arg(number), &ok);
  // A cancelled dialog or an empty name creates nothing.
  if (!ok || name.isEmpty()) return;
  if (!m_frame.AddUserToolBar(name, ids)) return;  // ten user toolbars at most
  // Refilled so the new toolbar appears and the rows match ToolBars() again.
  FillToolbars();
}
