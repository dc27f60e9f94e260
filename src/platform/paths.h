#pragma once
#include <QString>
#include <QStringList>

// Paths as the program stores them: written with "\" or "/", relative to the project
// folder when they are not absolute for this host.
namespace paths {
// "\" becomes "/" on hosts other than Windows.
QString toHost(const QString& stored);
bool isAbsolute(const QString& stored);
// `folder` joined with `name` by the host's separator; `folder` may end with one.
QString join(const QString& folder, const QString& name);
// A stored path made absolute against `baseFolder` when it is relative.
QString resolve(const QString& stored, const QString& baseFolder);
// The text after the last separator ("\" or "/").
QString fileName(const QString& path);
// The path up to and including its last separator ("\" or "/"); empty when there is none.
QString folderOf(const QString& path);
// The folders `path` lies in, outermost first, each as a path without its trailing
// separator: "/a" and "/a/b" for "/a/b/c.txt" (the root "/", having no name, is not one).
QStringList foldersOf(const QString& path);
QChar separator();
// Whether `path` begins with `folder` (which ends with a separator), letter case ignored
// on Windows only.
bool isInside(const QString& path, const QString& folder);
}  // namespace paths
