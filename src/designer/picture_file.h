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

// The index of the first control of `kind` ("image" for the images, anything else for
// the buttons) on design window `formIndex` whose record holds the picture file `path`
// (any case); 0 when none does. Pictures shared this way share one resource handle.
qint16 BuscarBmpHandle(int formIndex, const QString& path, const QString& kind);

// A picture's resource handle name: "Frm" & form & "Btn"/"Image" & index & "_Bmp".
QString bmpHandleName(int formNumber, bool image, int index);
