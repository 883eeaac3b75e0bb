// Reading and writing project files on disk. A save goes through a temporary
// file in the same folder and a rename, so a failed save never harms the file
// that was there.
#pragma once

#include <QString>

#include "model/ProjectFile.h"

// On failure returns false, leaves `doc` unchanged and puts a one-line reason
// naming the file into `error`.
bool LoadProjectFromPath(const QString& path, CVELMORDoc& doc, QString* error);

// On failure returns false, leaves the old file as it was and puts a one-line
// reason naming the file into `error`.
bool SaveProjectToPath(const QString& path, const CVELMORDoc& doc, SaveForm form, QString* error);
