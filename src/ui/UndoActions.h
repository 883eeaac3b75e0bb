// Edit › Undo and Redo follow the active project window: enabled while its
// project has a step to take back or do again, and named after that step
// ("&Undo Betoon").
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class ProjectDocument;

class UndoActions : public QObject {
  Q_OBJECT
 public:
  // Follows the project windows of `area`; lives as long as `parent`.
  UndoActions(QMdiArea& area, QAction* undo, QAction* redo, QObject* parent);

  // Looks again at which project is active.
  void Follow();

 private:
  void Update();

  QPointer<QMdiArea> m_area;
  // The frame's items; they may go before the projects do when the program ends.
  QPointer<QAction> m_undo;
  QPointer<QAction> m_redo;
  QPointer<ProjectDocument> m_document;
};
