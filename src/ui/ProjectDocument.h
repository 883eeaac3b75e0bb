// One open project, shared by every window that shows it. Every change goes
// through its undo stack as one command, so each can be taken back; the
// windows repaint when it changes, and the modified mark is the stack's
// distance from its clean state (the state last saved or read).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "model/VelmorDoc.h"

class QUndoStack;

class ProjectDocument : public QObject {
  Q_OBJECT
 public:
  ProjectDocument();
  ~ProjectDocument() override;

  // The project. Read it freely; change it through Edit().
  CVELMORDoc doc;

  // The project's history, shared by all its windows.
  QUndoStack& UndoStack() const { return *m_undo; }

  // Makes `changed` the project as one step of the history named `text`.
  // Steps of one `session` (>= 0) that follow each other are taken back as
  // one, such as the keystrokes typed into one box; `same` tells whether
  // they end where they began (see ProjectEditCommand).
  void Edit(const QString& text, const CVELMORDoc& changed, int session = -1,
            std::function<bool(const CVELMORDoc&, const CVELMORDoc&)> same = {});
  // Makes `project` the project with a new history, as after reading a file.
  void Replace(const CVELMORDoc& project);

  bool IsModified() const;
  // false: the project is as saved. true: it differs from any saved state.
  void SetModified(bool modified);

  // Tells every window that the project's values changed.
  void NotifyChanged() { emit Changed(); }

  // The name the windows show: the file's title, or "Uus projekt" and its
  // number for a project not yet saved.
  const QString& Name() const { return name_; }
  void SetName(const QString& name);
  // The name, or "Uus projekt" while it has none.
  QString DisplayName() const;

  // The project's file; empty until it is read from or written to one.
  const QString& FilePath() const { return path_; }
  // Binds the project to `path`; its name becomes the file's title.
  void SetFilePath(const QString& path);
  // Where the reading of the project's file stopped, in words, when the file
  // was read only in part; empty when it was read whole or never. Saving
  // over such a file asks first (see FileCommands.h).
  const QString& ReadInPart() const { return partial_; }
  void SetReadInPart(const QString& where) { partial_ = where; }

  // Whether the project is bound to the file at `path` (the same file by
  // any name that leads to it).
  bool IsFile(const QString& path) const;

 signals:
  void Changed();
  void ModifiedChanged(bool modified);
  void NameChanged();

 private:
  QUndoStack* m_undo;
  QString name_;
  QString path_;
  QString partial_;
};
