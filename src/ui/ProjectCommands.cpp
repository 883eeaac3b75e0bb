#include "ui/ProjectCommands.h"

#include "ui/ProjectDocument.h"

namespace {
// Only edits of a session join; every other command stands alone.
constexpr int kSessionEdit = 1;
}  // namespace

ProjectEditCommand::ProjectEditCommand(ProjectDocument& document, const QString& text,
                                       const CVELMORDoc& before, const CVELMORDoc& after,
                                       int session, SameEdit same)
    : QUndoCommand(text),
      m_document(document),
      m_before(before),
      m_after(after),
      m_session(session),
      m_same(std::move(same)) {}

void ProjectEditCommand::Show(const CVELMORDoc& project) {
  m_document.doc = project;
  m_document.NotifyChanged();
}

void ProjectEditCommand::undo() { Show(m_before); }
void ProjectEditCommand::redo() { Show(m_after); }

int ProjectEditCommand::id() const { return m_session >= 0 ? kSessionEdit : -1; }

bool ProjectEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ProjectEditCommand*>(other);
  if (next->m_session != m_session) return false;
  m_after = next->m_after;
  // Typed back to what it was: nothing to take back.
  if (m_same) setObsolete(m_same(m_before, m_after));
  return true;
}
