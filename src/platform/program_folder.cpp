/*
 * Finds and caches two folders: the program folder (the executable's folder, or the one given to
 * setPath) and the folder to write into, which is the program folder when it is a writable folder
 * and otherwise the user's application-data folder, made on first use.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/paths.h"

namespace {
QString gFolder;
QString gWritable;
}  // namespace

QString ProgramFolder::path() {
  // Stays empty while no QCoreApplication exists, so a later call looks again.
  if (gFolder.isEmpty() && QCoreApplication::instance())
    gFolder = QCoreApplication::applicationDirPath();
  return gFolder;
}

void ProgramFolder::setPath(const QString& folder) {
  gFolder = folder;
  // The writable folder was judged from the old path, so it is judged afresh on its next use.
  gWritable.clear();
}

QString ProgramFolder::writablePath() {
  if (!gWritable.isEmpty()) return gWritable;
  const QFileInfo info(path());
  if (info.isDir() && info.isWritable()) {
    gWritable = path();
  } else {
    gWritable = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(gWritable);
  }
  return gWritable;
}

QString ProgramFolder::file(const QString& name) { return paths::join(path(), name); }
QString ProgramFolder::writableFile(const QString& name) { return paths::join(writablePath(), name); }
