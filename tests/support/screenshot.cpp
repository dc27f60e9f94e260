/*
 * Grabs a widget into a PNG file and picks the folder that test pictures are written to.
 */
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

bool saveScreenshot(QWidget* widget, const QString& path) {
  if (!widget) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Posted events run first, so any queued changes show in the grab.
  QCoreApplication::sendPostedEvents();
  return widget->grab().save(path, "PNG");
}

QString screenshotPath(const QString& name) {
  QString folder = qEnvironmentVariable("TARVELLE_SCREENSHOTS");
  if (folder.isEmpty()) folder = QDir::temp().filePath(QStringLiteral("tarvelle-screenshots"));
  return QDir(folder).filePath(name);
}
