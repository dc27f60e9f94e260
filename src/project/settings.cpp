#include "project/settings.h"

#include <QFile>
#include <QFileInfo>

#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "project/project_state.h"

namespace {
constexpr int kIniValueMax = 285;       // a 286-character buffer less its terminating zero
constexpr int kIniEventsValueMax = 49;  // a 50-character buffer, marker included
const QChar kEndMarker(0x008D);

// A setting that was not saved is no secret: the user hears why.
bool writeSetting(const QString& file, const QString& section, const QString& key, const QString& value) {
  QString error;
  if (IniFile(file).write(section, key, value, &error)) return true;
  Dialogs::instance().message(error, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  return false;
}
}  // namespace

QString settingsFilePath() { return ProgramFolder::writableFile(QStringLiteral("Tarvelle.ini")); }
QString iniEventsFilePath() { return ProgramFolder::writableFile(QStringLiteral("IniEvents.ini")); }

QString LeerIni(const QString& section, const QString& key) {
  // The platform cut the raw value to the buffer before trimming.
  return IniFile(settingsFilePath()).read(section, key).left(kIniValueMax).trimmed();
}

bool EscribirIni(const QString& section, const QString& key, const QString& value) {
  return writeSetting(settingsFilePath(), section, key, value);
}

QString LeerIniEvents(const QString& section, const QString& key) {
  const QString raw = IniFile(iniEventsFilePath()).read(section, key).left(kIniEventsValueMax);
  const qsizetype marker = raw.indexOf(kEndMarker);
  // A value without a marker in reach was not written by us: take it as it is.
  return marker < 0 ? raw : raw.left(marker);
}

bool EscribirIniEvents(const QString& section, const QString& key, const QString& value) {
  return writeSetting(iniEventsFilePath(), section, key, value + kEndMarker);
}

void removeIniEvents() { QFile::remove(iniEventsFilePath()); }

QString ShortPath(const QString& path) {
  // This host has no 8.3 names; the compiler gets the path itself.
  if (path.isEmpty() || !QFileInfo::exists(paths::toHost(path))) return {};
  return path;
}

QString CarpetaProyecto() { return paths::folderOf(project().ArchivoProyecto); }

QString RutaRelativa(const QString& path) {
  if (isUntitled()) return path;
  const QString folder = CarpetaProyecto();
  return paths::isInside(path, folder) ? path.mid(folder.size()) : path;
}
