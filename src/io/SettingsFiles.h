// The files Qt's QSettings reads for an organisation's application on this
// system, so the exporter reads the desktop program's settings without Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// In the order QSettings looks a key up: the user's file of the application
// and of the organisation ($XDG_CONFIG_HOME, or ~/.config), then the
// application's file under every folder of $XDG_CONFIG_DIRS (or /etc/xdg),
// then the organisation's under each. The first file with the key decides.
std::vector<std::string> SettingsFiles(std::string_view organisation, std::string_view application);

// A regular file's bytes; empty when there is none or it cannot be read.
std::string ReadSettingsFile(const std::string& path);
