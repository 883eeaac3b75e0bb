#include "model/ProjectFile.h"

std::string WriteProjectFile(const CVELMORDoc&, SaveForm) { return {}; }

void ReadProjectFile(std::string_view, CVELMORDoc&) {}
