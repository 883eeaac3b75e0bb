/*
 * Every call opens a new QSettings under one fixed organisation and application name, so all reads
 * and writes share one store.
 */
#include "ui/Settings.h"

std::unique_ptr<QSettings> AppSettings() {
  return std::make_unique<QSettings>(QStringLiteral("Local AppWizard-Generated Applications"),
                                     QStringLiteral("VELMOR"));
}

QString LastFolder() { return AppSettings()->value("Workspace/LastFolder").toString(); }

void SetLastFolder(const QString& folder) {
  AppSettings()->setValue("Workspace/LastFolder", folder);
}
