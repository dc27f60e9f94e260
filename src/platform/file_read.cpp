/*
 * Reads a whole file into memory after checking that it exists, is a regular file and is within
 * maxBytes. Every failure returns nullopt and, when error is given, a sentence naming the path and
 * the reason.
 */
#include "platform/file_read.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, QString* error) {
  const auto fail = [&](const QString& why) -> std::optional<QByteArray> {
    if (error) *error = QStringLiteral("Error: File ' ") + path + QStringLiteral(" ' ") + why;
    return std::nullopt;
  };
  const QFileInfo info(path);
  if (!info.exists()) return fail(QStringLiteral("does not exist!"));
  if (!info.isFile()) return fail(QStringLiteral("is no file."));
  if (info.size() > maxBytes) return fail(QStringLiteral("is too large to be read."));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("can not be read: ") + f.errorString());
  // Reading one byte past the limit catches a file that has grown since the size check.
  QByteArray bytes = f.read(maxBytes + 1);
  if (f.error() != QFileDevice::NoError) return fail(QStringLiteral("can not be read: ") + f.errorString());
  if (bytes.size() > maxBytes) return fail(QStringLiteral("is too large to be read."));
  return bytes;
}
