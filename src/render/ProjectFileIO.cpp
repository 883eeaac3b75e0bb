#include "render/ProjectFileIO.h"

bool LoadProjectFromPath(const QString& path, CVELMORDoc&, QString* error) {
  if (error) *error = path + ": reading project files is not built yet";
  return false;
}

bool SaveProjectToPath(const QString& path, const CVELMORDoc&, SaveForm, QString* error) {
  if (error) *error = path + ": writing project files is not built yet";
  return false;
}
