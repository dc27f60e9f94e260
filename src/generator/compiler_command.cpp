/*
 * Builds the argument list the RapidQ compiler is started with, and the same command as one quoted
 * line for messages, naming the executable after the source.
 */
#include "generator/compiler_command.h"

#include "platform/paths.h"

namespace {
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace

QString executableName(const QString& source) {
  const qsizetype nameStart = source.size() - paths::fileName(source).size();
  // A dot counts only inside the file name: "dir.x/prog" gives "dir.x/prog.EXE", "dir/prog.com"
  // gives "dir/prog.EXE".
  const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot >= nameStart ? source.left(dot) : source;
  return stem + QLatin1String(".EXE");
}

CompilerCommand compilerCommand(const QString& compiler, const QString& icon, const QString& source,
                                const QString& executable) {
  CompilerCommand c;
  c.program = compiler;
  c.arguments = {QStringLiteral("/COMPILE"), icon, source, executableName(source), executable};
  // Only for display; the launch uses `arguments`, whose paths carry no quotes.
  c.text = compiler + QLatin1String(" /COMPILE  ") + quoted(icon) + QLatin1Char(' ') + quoted(source) +
           QLatin1Char(' ') + quoted(c.arguments[3]) + QLatin1Char(' ') + quoted(executable);
  return c;
}
