/*
 * Converts between the stored form of paths, which may use either slash, and the host's form, and
 * splits paths at their last separator of either kind. isAbsolute, resolve and isInside all go
 * through toHost first, so on Windows a stored path is used unchanged and elsewhere every
 * backslash becomes '/'.
 */
#include "platform/paths.h"

#include <QDir>

namespace paths {
QChar separator() {
#ifdef Q_OS_WIN
  return QLatin1Char('\\');
#else
  return QLatin1Char('/');
#endif
}

QString toHost(const QString& stored) {
#ifdef Q_OS_WIN
  return stored;
#else
  QString p = stored;
  return p.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
}

bool isAbsolute(const QString& stored) {
  const QString p = toHost(stored);
  // An empty path counts as relative.
  return !p.isEmpty() && QDir::isAbsolutePath(p);
}

QString join(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  const QChar last = folder.back();
  if (last == QLatin1Char('/') || last == QLatin1Char('\\')) return folder + name;
  return folder + separator() + name;
}

QString resolve(const QString& stored, const QString& baseFolder) {
  if (stored.isEmpty() || isAbsolute(stored)) return toHost(stored);
  return join(baseFolder, toHost(stored));
}

static qsizetype lastSeparator(const QString& path) {
  // lastIndexOf gives -1 when a separator is absent, so the result is -1 only when the path has
  // neither kind, and fileName then returns the whole path.
  return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

QString fileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

bool isInside(const QString& path, const QString& folder) {
#ifdef Q_OS_WIN
  const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
  const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
  // A plain text prefix test: "/ab/x" counts as inside "/a" unless the folder ends with its
  // separator. An empty folder contains nothing.
  return !folder.isEmpty() && toHost(path).startsWith(toHost(folder), cs);
}

QString folderOf(const QString& path) {
  const qsizetype i = lastSeparator(path);
  return i < 0 ? QString() : path.left(i + 1);
}

QStringList foldersOf(const QString& path) {
  QStringList folders;
  // Each step drops at least the separator, so the walk ends.
  for (QString folder = folderOf(path); !folder.isEmpty(); folder = folderOf(folder)) {
    // Dropping the trailing separator turns "/a/b/" into "/a/b". The root gives "", whose name is
    // empty, so it is skipped.
    folder.chop(1);
    if (!fileName(folder).isEmpty()) folders.prepend(folder);
  }
  return folders;
}
}  // namespace paths
