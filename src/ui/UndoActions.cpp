/*
 * Keeps the Undo and Redo actions in step with the undo stack of the active project window. Follow
 * rewires connections when the active subwindow changes. Update rewrites each action's text,
 * enabled state, status tip and tooltip from the stack.
 */
#include "ui/UndoActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QUndoStack>

#include "ui/CChildFrame.h"
#include "ui/CommandTable.h"

UndoActions::UndoActions(QMdiArea& area, QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent), m_area(&area), m_undo(undo), m_redo(redo) {
  connect(&area, &QMdiArea::subWindowActivated, this, &UndoActions::Follow);
  Follow();
}

void UndoActions::Follow() {
  CChildFrame* active = CChildFrame::Active(m_area);
  ProjectDocument* document = active ? active->Document() : nullptr;
  // Reconnects only when the project changes, so activating another window of the same project
  // adds no duplicate connections.
  if (document != m_document) {
    // Drops every connection from the old stack to this object.
    if (m_document) disconnect(&m_document->UndoStack(), nullptr, this, nullptr);
    m_document = document;
    if (document) {
      QUndoStack* stack = &document->UndoStack();
      connect(stack, &QUndoStack::indexChanged, this, &UndoActions::Update);
      connect(stack, &QUndoStack::cleanChanged, this, &UndoActions::Update);
      // The last window of the project closes: nothing to follow.
      connect(stack, &QObject::destroyed, this, &UndoActions::Follow, Qt::QueuedConnection);
    }
  }
  Update();
}

void UndoActions::Update() {
  // With no project the stack is null, and both actions end disabled with their plain text.
  QUndoStack* stack = m_document ? &m_document->UndoStack() : nullptr;
  struct Item {
    QAction* action;
    const char* text;   // the menu text
    const char* named;  // the menu text with the step's name
    const char* none;   // why it is disabled
    bool can;
    QString step;
  };
  // The texts are only marked for translation here and translated when used below.
  const Item items[] = {
      {m_undo, QT_TRANSLATE_NOOP("UndoActions", "&Undo"),
       QT_TRANSLATE_NOOP("UndoActions", "&Undo %1"),
       QT_TRANSLATE_NOOP("UndoActions", "Nothing to undo in this project."),
       stack && stack->canUndo(), stack ? stack->undoText() : QString()},
      {m_redo, QT_TRANSLATE_NOOP("UndoActions", "&Redo"),
       QT_TRANSLATE_NOOP("UndoActions", "&Redo %1"),
       QT_TRANSLATE_NOOP("UndoActions", "Nothing to redo in this project."),
       stack && stack->canRedo(), stack ? stack->redoText() : QString()},
  };
  for (const Item& item : items) {
    QAction* action = item.action;
    if (!action) continue;
    // The step's name is shown only when the action is enabled and the step has a name.
    action->setText(item.can && !item.step.isEmpty()
                        ? QCoreApplication::translate("UndoActions", item.named).arg(item.step)
                        : QCoreApplication::translate("UndoActions", item.text));
    action->setEnabled(item.can);
    // The table's prompts while it works, the reason while it does not.
    const CommandInfo* info = FindCommand(action->data().toInt());
    // An action whose data is not a command in the table keeps the tips it has.
    if (!info) continue;
    // With no project at all, the table's needs-a-project reason replaces the per-action reason.
    const QString why = stack ? QCoreApplication::translate("UndoActions", item.none)
                              : CommandText(kNeedsProjectReason);
    action->setStatusTip(item.can ? PromptStatus(info->prompt) : why);
    action->setToolTip(PromptTooltip(info->prompt) +
                       (item.can ? QString() : QLatin1Char('\n') + why));
  }
}
