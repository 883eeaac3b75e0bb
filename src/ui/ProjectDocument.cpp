#include "ui/ProjectDocument.h"

#include <QFileInfo>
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

void ProjectDocument::SetName(const QString& name) {
  if (name_ == name) return;
  name_ = name;
  emit NameChanged();
}

QString ProjectDocument::DisplayName() const {
  return name_.isEmpty() ? QStringLiteral("Uus projekt") : name_;
}

void ProjectDocument::SetFilePath(const QString& path) {
  path_ = path;
  SetName(QFileInfo(path).completeBaseName());
}

bool ProjectDocument::IsFile(const QString& path) const {
  if (path_.isEmpty() || path.isEmpty()) return false;
  // A file that is gone is still the same name.
  const QString mine = QFileInfo(path_).canonicalFilePath();
  const QString theirs = QFileInfo(path).canonicalFilePath();
  if (mine.isEmpty() || theirs.isEmpty())
    return QFileInfo(path_).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
  return mine == theirs;
}
