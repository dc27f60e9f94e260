#pragma once
#include <QString>

// The index of the first control of `kind` ("image" for the images, anything else for
// the buttons) on design window `formIndex` whose record holds the picture file `path`
// (any case); 0 when none does. Pictures shared this way share one resource handle.
qint16 BuscarBmpHandle(int formIndex, const QString& path, const QString& kind);

// A picture's resource handle name: "Frm" & form & "Btn"/"Image" & index & "_Bmp".
QString bmpHandleName(int formNumber, bool image, int index);
