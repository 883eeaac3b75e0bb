// The desktop's edge to the Qt-free file layer and exports: a file name goes
// over as the system's bytes, and comes back, with a message, as a QString.
#pragma once

#include <QFile>
#include <QString>
#include <string>

inline std::string IoPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString FromIoPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}
inline QString FromIoText(const std::string& text) { return QString::fromStdString(text); }
