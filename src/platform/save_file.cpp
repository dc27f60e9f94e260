/*
 * Saves a file whole through QSaveFile, which writes beside the target and replaces it only at
 * commit; a target that exists but is not a regular file is refused before anything is written.
 */
#include "platform/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

bool writeAndFlush(QFileDevice& device, const QByteArray& bytes) {
  // A single write counts only when it took every byte; one that took part is a failure, not
  // carried on.
  return device.write(bytes) == bytes.size() && device.flush();
}

bool isMissingOrRegularFile(const QString& path) {
  const QFileInfo info(path);
  // A dangling link counts as missing: the save then creates the file it names.
  return !info.exists() || info.isFile();
}

bool saveWhole(const QString& path, const QByteArray& bytes, QString* error) {
  const auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (!isMissingOrRegularFile(path)) return fail(QStringLiteral("it is not a regular file"));
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
  if (!writeAndFlush(out, bytes)) {
    const QString why = out.errorString();
    out.cancelWriting();
    return fail(why);
  }
  if (!out.commit()) return fail(out.errorString());
  return true;
}
