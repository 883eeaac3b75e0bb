#include "ui/Settings.h"

std::unique_ptr<QSettings> AppSettings() {
  return std::make_unique<QSettings>(QStringLiteral("Local AppWizard-Generated Applications"),
                                     QStringLiteral("VELMOR"));
}
