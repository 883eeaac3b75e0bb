#include "render/ProjectFileIO.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <string_view>

namespace {

bool Fail(QString* error, const QString& path, const QString& reason) {
  if (error) *error = QStringLiteral("%1: %2").arg(path, reason.simplified());
  return false;
}

}  // namespace

bool LoadProjectFromPath(const QString& path, CVELMORDoc& doc, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(error, path, QStringLiteral("cannot open: ") + file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return Fail(error, path, QStringLiteral("cannot read: ") + file.errorString());

  // The whole file is in memory before the project is touched, so a failed
  // read leaves the project as it was.
  ReadProjectFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), doc);
  return true;
}

bool SaveProjectToPath(const QString& path, const CVELMORDoc& doc, SaveForm form, QString* error) {
  const std::string bytes = WriteProjectFile(doc, form);

  // QSaveFile writes a temporary file beside the target and renames it over
  // the target only when everything was written. Unbuffered, a write that
  // stops short (a full disk) is seen here and written again, which brings
  // the system's reason.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Fail(error, path, QStringLiteral("cannot save: ") + file.errorString());
  for (std::string_view rest = bytes; !rest.empty();) {
    const qint64 written = file.write(rest.data(), static_cast<qint64>(rest.size()));
    if (written <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return Fail(error, path, QStringLiteral("cannot save: ") + reason);
    }
    rest.remove_prefix(static_cast<size_t>(written));
  }
  if (!file.commit())
    return Fail(error, path, QStringLiteral("cannot save: ") + file.errorString());
  return true;
}
