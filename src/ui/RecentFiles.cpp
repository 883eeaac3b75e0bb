/*
 * Keeps the list under one settings key and reads it again on every call; each change writes it
 * back and emits Changed.
 */
#include "ui/RecentFiles.h"

#include <QFileInfo>

#include "ui/Settings.h"

namespace {
const char* const kKey = "Recent File List/Files";
}

RecentFiles& RecentFiles::Instance() {
  static RecentFiles instance;
  return instance;
}

QStringList RecentFiles::List() const {
  // Entries past kMaxEntries in the stored value are dropped.
  return AppSettings()->value(kKey).toStringList().mid(0, kMaxEntries);
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = List();
  // Add stores the absolute path, but Remove matches the path exactly as it is given.
  list.removeAll(absolute);
  list.prepend(absolute);
  Store(list.mid(0, kMaxEntries));
}

void RecentFiles::Remove(const QString& path) {
  QStringList list = List();
  if (list.removeAll(path) > 0) Store(list);
}

void RecentFiles::Store(const QStringList& list) {
  AppSettings()->setValue(kKey, list);
  emit Changed();
}
