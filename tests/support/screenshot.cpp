#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

bool saveScreenshot(QWidget* widget, const QString& path) {
  if (!widget) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QCoreApplication::sendPostedEvents();
  return widget->grab().save(path, "PNG");
}
