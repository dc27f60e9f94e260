#pragma once
#include <QByteArray>
#include <QString>

class QFileDevice;

// Writing a file so that it is complete or not there at all. A write that only filled a
// buffer proves nothing: on a full disk the bytes fail when they are flushed, and a
// commit that does not look at the flush would rename a cut-short file over the old one.

// Writes every byte and flushes; false as soon as the device refuses any of it.
bool writeAndFlush(QFileDevice& device, const QByteArray& bytes);

// Replaces the regular file `path` (or creates it) with `bytes` through a temporary file
// beside it. False, with the reason in `error`, when anything failed; the old file is then
// untouched. A path that names something other than a regular file is never replaced.
bool saveWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Whether `path` is missing or a regular file (a device or a pipe is neither read nor
// replaced: /dev/zero never ends and a pipe blocks).
bool isMissingOrRegularFile(const QString& path);
