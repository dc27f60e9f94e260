#pragma once
#include <QPixmap>
#include <QString>
#include <optional>

// A picture file for a proxy or a window icon: a stored path resolved against the
// project folder; nullopt for anything but a readable regular file of sane size, so a
// device, a pipe or a huge file named in a form file never blocks or exhausts memory.
std::optional<QPixmap> loadPicture(const QString& storedPath);
// The program folder's default icon.
QString defaultIconPath();
