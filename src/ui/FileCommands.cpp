#include "ui/FileCommands.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "io/ProjectFileIO.h"
#include "ui/IoText.h"
#include "ui/ProjectDocument.h"
#include "ui/RecentFiles.h"
#include "ui/Settings.h"
#include "ui/UserPrompts.h"

namespace {

// A FIFO, a device or a folder where the project's file was: a write would
// wait for a reader, or go where no file is kept.
bool IsNoFileToReplace(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool WriteTo(ProjectDocument& project, QWidget* parent, const QString& path, SaveForm form) {
  if (IsNoFileToReplace(path)) {
    ShowFileError(parent, QCoreApplication::translate("FileCommands",
                                                      "%1: this is not a regular file; the "
                                                      "project was not saved there")
                              .arg(path));
    return false;
  }
  std::string error;
  if (!SaveProjectToPath(IoPath(path), project.doc, form, &error)) {
    ShowFileError(parent, FromIoText(error));
    return false;
  }
  project.SetFilePath(path);
  project.SetReadInPart(QString());  // the file holds the whole project now
  project.SetModified(false);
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

bool SaveChangesFirst(ProjectDocument& project, QWidget* parent) {
  if (!project.IsModified()) return true;
  switch (AskToSaveChanges(parent, project.DisplayName())) {
    case SaveAnswer::Save:
      return OnFileSave(project, parent);
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

namespace {

// Where reading stopped, in words: "line 7, value 2 is ",5", not a number".
QString WhereReadingStopped(const ProjectReadStatus& status) {
  if (status.stopLine <= 4)
    return QCoreApplication::translate("FileCommands",
                                       "the file ends in line %1, a text of the job")
        .arg(status.stopLine);
  if (status.found.empty())
    return QCoreApplication::translate("FileCommands", "the file ends before line %1, value %2")
        .arg(status.stopLine)
        .arg(status.stopValue);
  return QCoreApplication::translate("FileCommands", "line %1, value %2 is \"%3\", not a number")
      .arg(QString::number(status.stopLine), QString::number(status.stopValue),
           QString::fromUtf8(status.found.data(), qsizetype(status.found.size())));
}

}  // namespace

bool OpenProjectFile(ProjectDocument& project, QWidget* parent, const QString& path) {
  // The file's values over the defaults: a file read only in part borrows
  // nothing from the project that was open before.
  CVELMORDoc doc;
  std::string error;
  ProjectReadStatus status;
  if (!LoadProjectFromPath(IoPath(path), doc, &error, &status)) {
    ShowFileError(parent, FromIoText(error));
    return false;
  }
  project.SetFilePath(path);
  // The file's project starts a history of its own, unmodified when it was
  // read whole.
  project.Replace(doc);
  project.SetReadInPart(status.Partial() ? WhereReadingStopped(status) : QString());
  if (status.Partial()) project.SetModified(true);
  RecentFiles::Instance().Add(path);
  RememberFolderOf(path);
  // A file read only in part, or with a text cut, is told once, now.
  QStringList warnings;
  for (const ProjectReadStatus::CutText& cut : status.cutTexts)
    warnings << QCoreApplication::translate(
                    "FileCommands",
                    "%1: line %2: the text has %3 characters; the first %4 are kept")
                    .arg(path, QString::number(cut.line), QString::number(cut.characters),
                         QString::number(kMaxTextCharacters));
  if (status.Partial())
    warnings << QCoreApplication::translate(
                    "FileCommands",
                    "%1: read only in part: %2; %3 values were read, the others are the defaults")
                    .arg(path, project.ReadInPart(), QString::number(status.valuesRead));
  if (!warnings.isEmpty()) ShowFileError(parent, warnings.join(QLatin1Char('\n')));
  return true;
}

bool OnFileSave(ProjectDocument& project, QWidget* parent) {
  if (project.FilePath().isEmpty()) return OnFileSaveAs(project, parent);
  // Over a file read only in part, the user decides: what was not read would be lost.
  if (!project.ReadInPart().isEmpty()) {
    switch (AskToSavePartial(parent, project.DisplayName(), project.ReadInPart())) {
      case PartialSaveAnswer::SaveAnyway:
        break;
      case PartialSaveAnswer::SaveAs:
        return OnFileSaveAs(project, parent);
      case PartialSaveAnswer::Cancel:
        return false;
    }
  }
  return WriteTo(project, parent, project.FilePath(), SaveForm::Save);
}

bool OnFileSaveAs(ProjectDocument& project, QWidget* parent) {
  // A project without a file is offered under its name in the folder of work.
  const QString current =
      project.FilePath().isEmpty()
          ? QDir(StartFolder(QString())).filePath(project.DisplayName() + QStringLiteral(".vlm"))
          : project.FilePath();
  const QString path = AskSavePath(parent, current);
  if (path.isEmpty()) return false;
  return WriteTo(project, parent, path, SaveForm::SaveAs);
}
