// Open, Save and Save As of a project. Failures are told with the file's name
// and the reason; the project and its file stay as they were. `parent` is the
// window the questions and messages belong to.
#pragma once

#include <QString>

class ProjectDocument;
class QWidget;

// Reads `path` into the project, which starts a new history. Returns false
// (after telling the user) when the file cannot be read.
bool OpenProjectFile(ProjectDocument& project, QWidget* parent, const QString& path);
// Save: writes to the project's file, or asks for one when it has none.
bool OnFileSave(ProjectDocument& project, QWidget* parent);
bool OnFileSaveAs(ProjectDocument& project, QWidget* parent);

// Before the project is replaced or closed: a modified project asks
// Save / Discard / Cancel. True when the work may go (saved or discarded).
bool SaveChangesFirst(ProjectDocument& project, QWidget* parent);

// Where the file dialogs start: the folder of the project's file, else the
// folder last used, else the home folder.
QString StartFolder(const QString& projectPath);
// Remembers the folder of a file the user opened or wrote.
void RememberFolderOf(const QString& filePath);
