/*
 * Reports whether a visible regular file exists; a name holding "*" or "?" instead asks its
 * folder's listing for any matching file.
 */
#include "project/file_exists.h"

#include <QDir>
#include <QFileInfo>

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
    return info.isFile() && !info.isHidden();
  return !QDir(info.path()).entryList({name}, QDir::Files).isEmpty();
}
