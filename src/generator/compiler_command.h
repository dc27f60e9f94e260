#pragma once
#include <QString>
#include <QStringList>

// How the RapidQ compiler is started on a generated source: the program and its argument
// list (never a shell), and the same as one command line for display.
struct CompilerCommand {
  QString program;
  QStringList arguments;  // "/COMPILE", icon, source, executable name, executable path
  QString text;
};

CompilerCommand compilerCommand(const QString& compiler, const QString& icon, const QString& source,
                                const QString& executable);
// The executable name the compiler is told: the source with "EXE" in place of the
// extension of its file name ("EXE" added when the file name has none).
QString executableName(const QString& source);
