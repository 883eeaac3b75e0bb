// Open, Save and Save As of a project window. Failures are told with the
// file's name and the reason; the project and the window's file stay as they
// were.
#pragma once

#include <QString>

class CVELMORView;

// Reads `path` into the view's project. Returns false (after telling the
// user) when the file cannot be read.
bool OpenProjectFile(CVELMORView& view, const QString& path);
// Open: asks for a file, reads it and shows the cross-section dialog.
bool OnFileOpen(CVELMORView& view);
// Recent file `index` (0 = most recent): as Open, without asking.
bool OnFileOpenRecent(CVELMORView& view, int index);
// Save: writes to the window's file, or asks for one when it has none.
bool OnFileSave(CVELMORView& view);
bool OnFileSaveAs(CVELMORView& view);
