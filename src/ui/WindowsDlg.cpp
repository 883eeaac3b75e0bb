/*
 * Lists the MDI area's sub-windows, numbered from 1. Each list item keeps a pointer to its window
 * in Qt::UserRole. Activate and a double-click bring the current item's window forward and close
 * the dialog. Close shuts every selected window and then rebuilds the list, so the dialog stays
 * open.
 */
#include "ui/WindowsDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

WindowsDlg::WindowsDlg(QMdiArea* area, QWidget* parent)
    : QDialog(parent), m_area(area), m_list(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Windows"));
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  QPushButton* activate = buttons->addButton(tr("&Activate"), QDialogButtonBox::AcceptRole);
  QPushButton* close = buttons->addButton(tr("&Close Window(s)"), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(activate, &QPushButton::clicked, this, &WindowsDlg::ActivateSelected);
  connect(close, &QPushButton::clicked, this, &WindowsDlg::CloseSelected);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &WindowsDlg::ActivateSelected);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_list, 1);
  layout->addWidget(buttons);
  Fill();
}

void WindowsDlg::Fill() {
  m_list->clear();
  const QList<QMdiSubWindow*> windows = m_area->subWindowList();
  for (int i = 0; i < windows.size(); ++i) {
    const QString title = windows[i]->windowTitle();
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 %2").arg(i + 1).arg(title.isEmpty() ? QStringLiteral("(uus)") : title),
        m_list);
    // The pointer is stored as a QObject* and read back with qobject_cast, which gives null if the
    // object is no longer a sub-window.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(windows[i])));
    if (windows[i] == m_area->activeSubWindow()) m_list->setCurrentItem(item);
  }
}

void WindowsDlg::ActivateSelected() {
  // Only the current item is activated, not the whole selection, and the dialog is accepted even
  // when there is no current item.
  if (QListWidgetItem* item = m_list->currentItem())
    if (auto* window = qobject_cast<QMdiSubWindow*>(item->data(Qt::UserRole).value<QObject*>()))
      m_area->setActiveSubWindow(window);
  accept();
}

void WindowsDlg::CloseSelected() {
  // QPointer turns null when its window is destroyed, so a window deleted while earlier ones close
  // is skipped rather than touched.
  QList<QPointer<QMdiSubWindow>> chosen;
  for (QListWidgetItem* item : m_list->selectedItems())
    chosen << qobject_cast<QMdiSubWindow*>(item->data(Qt::UserRole).value<QObject*>());
  for (const QPointer<QMdiSubWindow>& window : chosen)
    if (window) window->close();
  // The list is rebuilt, so closed windows drop out and a window that refused to close stays.
  Fill();
}
