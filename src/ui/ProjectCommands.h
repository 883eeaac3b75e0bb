// The undoable changes of a project: each holds the project as it was before
// and after the change, so taking it back restores every value exactly,
// whichever dialog, panel box or table made it.
#pragma once

#include <QUndoCommand>
#include <functional>

#include "model/VelmorDoc.h"

class ProjectDocument;

// Whether two states of a project are the same as far as one session's
// edits go (the one value its box edits).
using SameEdit = std::function<bool(const CVELMORDoc&, const CVELMORDoc&)>;

class ProjectEditCommand : public QUndoCommand {
 public:
  // `session` >= 0: a later edit of the same session joins this one, and
  // when `same` tells that the joined edits end where they began, the step
  // goes from the history.
  ProjectEditCommand(ProjectDocument& document, const QString& text, const CVELMORDoc& before,
                     const CVELMORDoc& after, int session = -1, SameEdit same = {});

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  int Session() const { return m_session; }

 private:
  void Show(const CVELMORDoc& project);

  ProjectDocument& m_document;
  CVELMORDoc m_before;
  CVELMORDoc m_after;
  int m_session;
  SameEdit m_same;
};
