#include "ui/UndoActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QUndoStack>

#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"

UndoActions::UndoActions(CMainFrame& frame)
    : QObject(&frame),
      m_frame(frame),
      m_undo(frame.Action(cmd::kUndo)),
      m_redo(frame.Action(cmd::kRedo)) {
  connect(frame.MdiArea(), &QMdiArea::subWindowActivated, this, &UndoActions::Follow);
  Follow();
}

void UndoActions::Follow() {
  CChildFrame* active = m_frame.ActiveFrame();
  ProjectDocument* document = active ? active->View()->SharedDocument().get() : nullptr;
  if (document != m_document) {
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
  QUndoStack* stack = m_document ? &m_document->UndoStack() : nullptr;
  struct Item {
    QAction* action;
    const char* text;  // the menu text, then the step's name
    bool can;
    QString step;
  };
  const Item items[] = {
      {m_undo, QT_TRANSLATE_NOOP("UndoActions", "&Undo"), stack && stack->canUndo(),
       stack ? stack->undoText() : QString()},
      {m_redo, QT_TRANSLATE_NOOP("UndoActions", "&Redo"), stack && stack->canRedo(),
       stack ? stack->redoText() : QString()},
  };
  for (const Item& item : items) {
    QAction* action = item.action;
    if (!action) continue;
    const QString text = QCoreApplication::translate("UndoActions", item.text);
    action->setText(item.can && !item.step.isEmpty() ? text + QLatin1Char(' ') + item.step : text);
    action->setEnabled(item.can);
  }
}
