#include "platform/private_temp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

QString PrivateTemp::file(const QString& name) {
  // Made again when it went missing (a cleaner emptied the temporary folder).
  static std::unique_ptr<QTemporaryDir> folder;
  if (!folder || !folder->isValid() || !QDir(folder->path()).exists())
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvelle-XXXXXX"));
  if (!folder->isValid()) return {};
  // QTemporaryDir makes its folder owner-only; say so rather than rely on it.
  QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder->filePath(name);
}
