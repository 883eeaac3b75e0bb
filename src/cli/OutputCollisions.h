// Outputs that would land on an input or on each other, found before any
// project is read or any file written.
#pragma once

#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/OutputPlan.h"

// A one-line reason when a report file of `plan` (any page of an SVG or PNG
// export, whatever its number), the standard output or the --save file is an
// input project (by name, link or device and inode, the standard input
// included), or when the --save file is a report file; nothing otherwise.
std::optional<std::string> FindOutputCollision(const CommandLine& line, const OutputPlan& plan);
