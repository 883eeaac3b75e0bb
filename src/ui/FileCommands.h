// Open, Save and Save As of a project window. Failures are told with the
// file's name and the reason; the project and the window's file stay as they
// were.
#pragma once

#include <QString>

class CVELMORView;

// Reads `path` into the view's project. Returns false (after telling the
// user) when the file cannot be read.
bool OpenProjectFile(CVELMORView& view, const QString& path);
// Open: asks about unsaved changes, then for a file, reads it and shows the
// cross-section dialog.
bool OnFileOpen(CVELMORView& view);
// Recent file `index` (0 = most recent): as Open, without asking for a file.
bool OnFileOpenRecent(CVELMORView& view, int index);
// Save: writes to the window's file, or asks for one when it has none.
bool OnFileSave(CVELMORView& view);
bool OnFileSaveAs(CVELMORView& view);

// Before the view's project is replaced or closed: a modified project asks
// Save / Discard / Cancel. True when the work may go (saved or discarded).
bool SaveChangesFirst(CVELMORView& view);

// Where the file dialogs start: the folder of the project's file, else the
// folder last used, else the home folder.
QString StartFolder(const QString& projectPath);
// Remembers the folder of a file the user opened or wrote.
void RememberFolderOf(const QString& filePath);
