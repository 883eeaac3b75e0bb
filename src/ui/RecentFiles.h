// The list of the four most recently used project files, kept in the user's
// settings, most recent first.
#pragma once

#include <QObject>
#include <QStringList>

class RecentFiles : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMaxEntries = 4;
  static RecentFiles& Instance();

  QStringList List() const;
  // Puts the path at the top; an older entry of the same file goes away.
  void Add(const QString& path);
  void Remove(const QString& path);

 signals:
  void Changed();

 private:
  void Store(const QStringList& list);
};
