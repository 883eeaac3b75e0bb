#include "ui/FileCommands.h"

#include <QFileInfo>

#include "render/ProjectFileIO.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/RecentFiles.h"
#include "ui/UserPrompts.h"

namespace {

bool WriteTo(CVELMORView& view, const QString& path, SaveForm form) {
  QString error;
  if (!SaveProjectToPath(path, view.Document(), form, &error)) {
    ShowFileError(&view, error);
    return false;
  }
  view.SetFile(path);
  view.SharedDocument()->SetModified(false);
  RecentFiles::Instance().Add(path);
  return true;
}

}  // namespace

bool OpenProjectFile(CVELMORView& view, const QString& path) {
  // Read into a copy, so a failed read leaves the project as it was.
  CVELMORDoc doc = view.Document();
  QString error;
  ProjectReadStatus status;
  if (!LoadProjectFromPath(path, doc, &error, &status)) {
    ShowFileError(&view, error);
    return false;
  }
  view.Document() = doc;
  view.SetFile(path);
  view.SharedDocument()->SetModified(false);
  view.SharedDocument()->NotifyChanged();
  RecentFiles::Instance().Add(path);
  // A file read only in part, or with a text cut, is told once, now.
  if (const QStringList warnings = ReadWarnings(path, status); !warnings.isEmpty())
    ShowFileError(&view, warnings.join(QLatin1Char('\n')));
  return true;
}

bool OnFileOpen(CVELMORView& view) {
  const QString path = AskOpenPath(&view);
  if (path.isEmpty() || !OpenProjectFile(view, path)) return false;
  view.RunDialog(cmd::kSection);
  return true;
}

bool OnFileOpenRecent(CVELMORView& view, int index) {
  const QString path = RecentFiles::Instance().List().value(index);
  if (path.isEmpty()) return false;
  if (!OpenProjectFile(view, path)) {
    // A file that is gone has no place in the list.
    if (!QFileInfo::exists(path)) RecentFiles::Instance().Remove(path);
    return false;
  }
  view.RunDialog(cmd::kSection);
  return true;
}

bool OnFileSave(CVELMORView& view) {
  if (view.FilePath().isEmpty()) return OnFileSaveAs(view);
  return WriteTo(view, view.FilePath(), SaveForm::Save);
}

bool OnFileSaveAs(CVELMORView& view) {
  const QString path = AskSavePath(&view, view.FilePath());
  if (path.isEmpty()) return false;
  return WriteTo(view, path, SaveForm::SaveAs);
}
