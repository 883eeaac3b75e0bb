// The user's settings of the program.
#pragma once

#include <QSettings>
#include <memory>

// Organisation "Local AppWizard-Generated Applications", application "VELMOR".
std::unique_ptr<QSettings> AppSettings();
