#include "ui/ProjectDocument.h"

#include <QUndoStack>

#include "ui/ProjectCommands.h"

ProjectDocument::ProjectDocument() : m_undo(new QUndoStack(this)) {
  connect(m_undo, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::Edit(const QString& text, const CVELMORDoc& changed, int session,
                           std::function<bool(const CVELMORDoc&, const CVELMORDoc&)> same) {
  // The stack runs the command at once: the project changes and the windows repaint.
  m_undo->push(new ProjectEditCommand(*this, text, doc, changed, session, std::move(same)));
}

void ProjectDocument::Replace(const CVELMORDoc& project) {
  doc = project;
  // clear() leaves an empty stack's clean state alone, and a change made
  // outside the history (SetModified) has moved it: set it again.
  m_undo->clear();
  m_undo->setClean();
  NotifyChanged();
}

bool ProjectDocument::IsModified() const { return !m_undo->isClean(); }

void ProjectDocument::SetModified(bool modified) {
  if (modified)
    m_undo->resetClean();
  else
    m_undo->setClean();
}
