#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Files read whole. Only a regular file of a sane size is read, so a folder, a device, a
// pipe or a huge file chosen by mistake gives a message instead of a hang or an allocation
// without bound.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// The bytes of the file; nullopt with a message for the user when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, QString* error);
