#include "ui/FileCommands.h"

#include <QDir>
#include <QFileInfo>

#include "io/ProjectFileIO.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/RecentFiles.h"
#include "ui/Settings.h"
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
  RememberFolderOf(path);
  return true;
}

}  // namespace

QString StartFolder(const QString& projectPath) {
  if (!projectPath.isEmpty()) {
    const QString folder = QFileInfo(projectPath).absolutePath();
    if (QFileInfo(folder).isDir()) return folder;
  }
  const QString last = LastFolder();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return QDir::homePath();
}

void RememberFolderOf(const QString& filePath) {
  SetLastFolder(QFileInfo(filePath).absolutePath());
}

bool SaveChangesFirst(CVELMORView& view) {
  if (!view.SharedDocument()->IsModified()) return true;
  switch (AskToSaveChanges(&view, view.DisplayName())) {
    case SaveAnswer::Save:
      return OnFileSave(view);
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

bool OpenProjectFile(CVELMORView& view, const QString& path) {
  // Read into a copy, so a failed read leaves the project as it was.
  CVELMORDoc doc = view.Document();
  QString error;
  ProjectReadStatus status;
  if (!LoadProjectFromPath(path, doc, &error, &status)) {
    ShowFileError(&view, error);
    return false;
  }
  view.SetFile(path);
  // The file's project starts a history of its own, unmodified.
  view.SharedDocument()->Replace(doc);
  RecentFiles::Instance().Add(path);
  RememberFolderOf(path);
  // A file read only in part, or with a text cut, is told once, now.
  if (const QStringList warnings = ReadWarnings(path, status); !warnings.isEmpty())
    ShowFileError(&view, warnings.join(QLatin1Char('\n')));
  return true;
}

bool OnFileOpen(CVELMORView& view) {
  // The file read replaces the project in every window that shows it.
  if (!SaveChangesFirst(view)) return false;
  const QString path = AskOpenPath(&view, StartFolder(view.FilePath()));
  if (path.isEmpty() || !OpenProjectFile(view, path)) return false;
  view.RunDialog(cmd::kSection);
  return true;
}

bool OnFileOpenRecent(CVELMORView& view, int index) {
  const QString path = RecentFiles::Instance().List().value(index);
  if (path.isEmpty() || !SaveChangesFirst(view)) return false;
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
  // A project without a file is offered under its name in the folder of work.
  const QString current =
      view.FilePath().isEmpty()
          ? QDir(StartFolder(QString())).filePath(view.DisplayName() + QStringLiteral(".vlm"))
          : view.FilePath();
  const QString path = AskSavePath(&view, current);
  if (path.isEmpty()) return false;
  return WriteTo(view, path, SaveForm::SaveAs);
}
