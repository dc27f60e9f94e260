/*
 * Reads picture files named in form files and works out which resource handle a picture shares.
 * loadPicture resolves a stored path against the project folder and gives a pixmap only for a
 * regular file it can load. BuscarBmpHandle scans one design window's image or button records for
 * a control already using the same picture, and bmpHandleName builds that handle's name.
 */
#include "designer/picture_file.h"

#include <QFileInfo>

#include "designer/design_window.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "project/project_state.h"
#include "project/settings.h"

std::optional<QPixmap> loadPicture(const QString& storedPath) {
  if (storedPath.isEmpty()) return std::nullopt;
  const QString path = paths::resolve(storedPath, CarpetaProyecto());
  const QFileInfo info(path);
  // The size is checked before any read, so a file over 32 MiB is never opened.
  constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
  if (!info.isFile() || info.size() > kMaxPictureBytes) return std::nullopt;
  QPixmap pic;
  if (!pic.load(path)) return std::nullopt;
  return pic;
}

QString defaultIconPath() { return ProgramFolder::file(QStringLiteral("IconApp.ico")); }

qint16 BuscarBmpHandle(int formIndex, const QString& path, const QString& kind) {
  const ProjectState& p = project();
  // Slot 0 and empty window slots answer 0, the same answer as no match.
  if (formIndex < 1 || formIndex >= p.FormUsers.size() || !p.FormUsers[formIndex]) return 0;
  const DesignWindow* window = p.FormUsers[formIndex];
  const int n = window->number();
  if (n < 1 || n >= p.FormRecs.size()) return 0;
  const bool image = kind == QLatin1String("image");
  const QList<ControlRec>& recs = image ? p.FormRecs[n].Images : p.FormRecs[n].Buttons;
  const int upper = window->ubound(image ? ControlKind::Image : ControlKind::Button);
  // Stops at whichever ends first, the window's upper control index or the record list; record 0
  // is never compared.
  for (int i = 1; i <= upper && i < recs.size(); ++i)
    if (recs[i].BmpFile.compare(path, Qt::CaseInsensitive) == 0) return qint16(i);
  return 0;
}

QString bmpHandleName(int formNumber, bool image, int index) {
  return QStringLiteral("Frm") + QString::number(formNumber) + (image ? QStringLiteral("Image") : QStringLiteral("Btn")) +
         QString::number(index) + QStringLiteral("_Bmp");
}
