// The settings files of the desktop program in the INI form Qt's QSettings
// writes and reads: "[Section]" lines, "key=value" lines, ';' comments,
// quotes and backslashes that carry a value over line breaks.
#pragma once

#include <map>
#include <string>
#include <string_view>

// Every key of the file, as "Section/key" ("[General]" holds the keys of no
// section, "Section\key" there is "Section/key" too), with the raw text after
// its '=' (see IniValue.h). A key given twice keeps the value QSettings
// keeps: the last one, taking the sections in the order of their names.
std::map<std::string, std::string> ReadIniKeys(std::string_view file);
