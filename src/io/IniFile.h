// The settings files of the desktop program in the INI form Qt's QSettings
// writes and reads: "[Section]" lines, "key=value" lines, ';' comments,
// quotes and backslashes that carry a value over line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The raw text after the '=' of `key` ("Section/key", see IniValue.h) as
// QSettings finds it when asked for that key alone: in the section whose
// name is the longest that begins the key ("[Letterhead]" for
// "Letterhead/FirmLine1", never "[General]"), the last line with the key.
// Nothing when the file does not have it.
std::optional<std::string> FindIniValue(std::string_view file, std::string_view key);
