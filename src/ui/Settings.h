// The user's settings of the program.
#pragma once

#include <QSettings>
#include <memory>

// Organisation "Local AppWizard-Generated Applications", application "VELMOR".
std::unique_ptr<QSettings> AppSettings();

// The folder of the project file or export the user last opened or wrote.
QString LastFolder();
void SetLastFolder(const QString& folder);
