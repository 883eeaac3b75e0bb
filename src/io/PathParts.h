// The parts of a file name as the system reads it: the folder before the
// last '/', and the name after it.
#pragma once

#include <string>
#include <string_view>

// "." for a name without a folder, "/" for one at the root.
std::string FolderOf(std::string_view path);

// The whole path when it has no '/'.
std::string_view FileNameOf(std::string_view path);
