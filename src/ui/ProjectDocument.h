// One open project, shared by every window that shows it. The windows repaint
// when it changes; the modified mark tells them to ask before work is lost.
#pragma once

#include <QObject>
#include <QString>

#include "model/VelmorDoc.h"

class ProjectDocument : public QObject {
  Q_OBJECT
 public:
  CVELMORDoc doc;

  bool IsModified() const { return modified_; }
  void SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit ModifiedChanged(modified);
  }
  // Tells every window that the project's values changed.
  void NotifyChanged() { emit Changed(); }

  // The name the windows show: the file's title, or "Uus projekt" and its
  // number for a project not yet saved.
  const QString& Name() const { return name_; }
  void SetName(const QString& name) {
    if (name_ == name) return;
    name_ = name;
    emit NameChanged();
  }

 signals:
  void Changed();
  void ModifiedChanged(bool modified);
  void NameChanged();

 private:
  bool modified_ = false;
  QString name_;
};
