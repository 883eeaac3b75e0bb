// One open project, shared by every window that shows it. The windows repaint
// when it changes; the modified mark tells them to ask before work is lost.
#pragma once

#include <QObject>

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

 signals:
  void Changed();
  void ModifiedChanged(bool modified);

 private:
  bool modified_ = false;
};
