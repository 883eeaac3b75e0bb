/*
 * Splits a path at its last '/' into the folder before it and the name after it.
 */
#include "io/PathParts.h"

std::string FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

// With no '/', npos + 1 wraps to 0, so the whole path is the name.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
