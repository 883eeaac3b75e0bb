// Reading and writing project files on disk. A save goes through a temporary
// file in the same folder and a rename (io/SafeOutput.h), so a failed
// save never harms the file that was there. Paths are the system's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProjectFile.h"

// A real project file is under 2 KB; a file beyond this is no project.
constexpr std::int64_t kMaxProjectFileBytes = 1 << 20;

// The name "-" reads the project from standard input.
inline bool IsStandardInput(std::string_view path) { return path == "-"; }

// Reads a regular file of at most kMaxProjectFileBytes, or standard input for
// "-" up to the same bound. Anything else (a FIFO, a device, a folder, a
// bigger file) is refused before it is read. On failure returns false, leaves
// `doc` unchanged and puts a one-line reason naming the file into `error`.
// `status`, when given, gets how far the read got (see ReadWarnings).
bool LoadProjectFromPath(const std::string& path, CVELMORDoc& doc, std::string* error,
                         ProjectReadStatus* status = nullptr);

// One line for each thing a user should know about a read: a file that ended
// or held something other than a number before the last value of line 42,
// and texts cut to kMaxTextCharacters. Each names the file.
std::vector<std::string> ReadWarnings(const std::string& path, const ProjectReadStatus& status);

// On failure returns false, leaves the old file as it was and puts a one-line
// reason naming the file into `error`.
bool SaveProjectToPath(const std::string& path, const CVELMORDoc& doc, SaveForm form,
                       std::string* error);
