#pragma once
#include <QString>

// The two settings files of the program folder: Tarvelle.ini (last project, last files
// of the choosers) and IniEvents.ini (per-session choices of the code window).
QString settingsFilePath();
QString iniEventsFilePath();

// Tarvelle.ini: the value trimmed and cut to 285 characters, or "".
QString LeerIni(const QString& section, const QString& key);
// A value that cannot be stored as it is, or a file that cannot be read or written, is
// reported in a message and leaves the file as it was (false).
bool EscribirIni(const QString& section, const QString& key, const QString& value);

// IniEvents.ini: values are stored with U+008D appended as an end marker so trailing
// blanks survive; reads return the text before the marker (at most 48 characters).
QString LeerIniEvents(const QString& section, const QString& key);
bool EscribirIniEvents(const QString& section, const QString& key, const QString& value);
void removeIniEvents();

// The path itself when it exists, else "" (hosts without short names).
QString ShortPath(const QString& path);
// The project file's folder with its trailing separator; "" for a path without one.
QString CarpetaProyecto();
// `path` without the project folder when it begins with it; unchanged otherwise and
// always unchanged while the project is untitled.
QString RutaRelativa(const QString& path);
