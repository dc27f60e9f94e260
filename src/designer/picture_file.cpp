#include "designer/picture_file.h"

#include <QFileInfo>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "project/settings.h"

std::optional<QPixmap> loadPicture(const QString& storedPath) {
  if (storedPath.isEmpty()) return std::nullopt;
  const QString path = paths::resolve(storedPath, CarpetaProyecto());
  const QFileInfo info(path);
  constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
  if (!info.isFile() || info.size() > kMaxPictureBytes) return std::nullopt;
  QPixmap pic;
  if (!pic.load(path)) return std::nullopt;
  return pic;
}

QString defaultIconPath() { return ProgramFolder::file(QStringLiteral("IconApp.ico")); }
