/*
 * Puts window-wide shortcuts on the main window and routes each to a helper that acts on the MDI
 * area or the input panel. The lambdas hold the area and the panel through QPointer, so a key
 * pressed after either is destroyed does nothing.
 */
#include "ui/PaneKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>

#include "ui/CChildFrame.h"

namespace {

void SwitchPane(QMdiArea* area, QWidget* panel) {
  const QWidget* focus = QApplication::focusWidget();
  CChildFrame* active = CChildFrame::Active(area);
  const bool inPanel = focus && panel->isAncestorOf(focus);
  // When the focus is already in the panel, or the panel cannot take it, F6 sends the focus to the
  // active child frame's widget; with no active frame nothing moves.
  if (inPanel || !panel->isVisible() || !panel->isEnabled()) {
    if (active) active->widget()->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  // Back to the box last typed into, else the panel's first box.
  QWidget* target = panel->focusWidget();
  if (!target) {
    // The first visible, enabled line edit in findChildren order; with none, the focus stays where
    // it was.
    for (QLineEdit* box : panel->findChildren<QLineEdit*>()) {
      if (box->isVisibleTo(panel) && box->isEnabled()) {
        target = box;
        break;
      }
    }
  }
  if (target) target->setFocus(Qt::ShortcutFocusReason);
}

void SwitchTab(QMdiArea* area, int step) {
  QTabBar* tabs = area->findChild<QTabBar*>();
  // With fewer than two tabs there is nothing to cycle.
  if (!tabs || tabs->count() < 2) return;
  // Adding the count before the modulo keeps stepping back from 0 in range: with 3 tabs, (0 - 1 +
  // 3) % 3 = 2.
  tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
}

}  // namespace

void InstallPaneKeys(QMainWindow& window, QMdiArea& area, QWidget& panel) {
  QPointer<QMdiArea> guardedArea(&area);
  QPointer<QWidget> guardedPanel(&panel);
  auto add = [&window](QKeyCombination key, auto handler) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    // WindowShortcut makes the key work wherever the focus is inside the main window.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, handler);
  };
  // With two panes, forward and back both go to the other one.
  for (QKeyCombination key : {QKeyCombination(Qt::Key_F6), Qt::SHIFT | Qt::Key_F6})
    add(key, [guardedArea, guardedPanel] {
      if (guardedArea && guardedPanel) SwitchPane(guardedArea, guardedPanel);
    });
  add(Qt::CTRL | Qt::Key_Tab, [guardedArea] {
    if (guardedArea) SwitchTab(guardedArea, 1);
  });
  // Shift+Tab arrives as Backtab.
  for (QKeyCombination key :
       {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab})
    add(key, [guardedArea] {
      if (guardedArea) SwitchTab(guardedArea, -1);
    });
}
