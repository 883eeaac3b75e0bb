// Reading and writing project files on disk. A save goes through a temporary
// file in the same folder and a rename (io/SafeOutput.h), so a failed
// save never harms the file that was there.
#pragma once

#include <QString>
#include <QStringList>

#include "model/ProjectFile.h"

// A real project file is under 2 KB; a file beyond this is no project.
constexpr qint64 kMaxProjectFileBytes = 1 << 20;

// The name "-" reads the project from standard input.
inline bool IsStandardInput(const QString& path) { return path == QLatin1String("-"); }

// Reads a regular file of at most kMaxProjectFileBytes, or standard input for
// "-" up to the same bound. Anything else (a FIFO, a device, a folder, a
// bigger file) is refused before it is read. On failure returns false, leaves
// `doc` unchanged and puts a one-line reason naming the file into `error`.
// `status`, when given, gets how far the read got (see ReadWarnings).
bool LoadProjectFromPath(const QString& path, CVELMORDoc& doc, QString* error,
                         ProjectReadStatus* status = nullptr);

// One line for each thing a user should know about a read: a file that ended
// or held something other than a number before the last value of line 42,
// and texts cut to kMaxTextCharacters. Each names the file.
QStringList ReadWarnings(const QString& path, const ProjectReadStatus& status);

// On failure returns false, leaves the old file as it was and puts a one-line
// reason naming the file into `error`.
bool SaveProjectToPath(const QString& path, const CVELMORDoc& doc, SaveForm form, QString* error);
