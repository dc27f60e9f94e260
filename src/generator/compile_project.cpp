#include "generator/compile_project.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <memory>

#include "generator/compiler_command.h"
#include "generator/program_source.h"
#include "generator/source_check.h"
#include "platform/cp1252.h"
#include "platform/safe_save.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "platform/paths.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
QString missingFile(const QString& path) {
  return QStringLiteral("Error: File ' ") + path + QStringLiteral(" ' does not exist!");
}

void report(const QString& text) { Dialogs::instance().message(text, Dialogs::Buttons::Ok, Dialogs::Icon::Warning); }

// A main form that is no longer in the project, under its name, gives way to the form
// the program starts with, so the project file names that form too.
void repairMainForm() {
  const FormRec* start = formRecord(startFormNumber());
  if (start && !mainFormIs(start->Name)) project().MainForm = formsListText(*start);
}

// The whole source in one write: the file is complete, or the old one stays.
bool writeSource(const QString& path, const QString& source) {
  QString why;
  if (saveFileWhole(paths::toHost(path), cp1252::encode(source), &why)) return true;
  report(QStringLiteral("The program source could not be written to ") + path + QStringLiteral(".\n") + why +
         QStringLiteral("\n\nThe program was not compiled."));
  return false;
}

// The compiler, a Windows-1252 program, is given the source's and the program's full paths,
// named after the project file and lying in its folder: a project renamed or moved outside
// the program can have characters there that the compiler may not take. Save Project As
// refuses such a file name but not a folder; either way the compiler is given the paths
// as they are, and the user hears which names it may fail on.
QStringList namesTheCompilerMayNotTake(const QString& sourcePath) {
  QStringList notes;
  const auto note = [&notes](const QString& what, const QString& path) {
    const QString part = outsideWindows1252(paths::fileName(path));
    const QString line = what + shownValue(path) + QStringLiteral(": its name holds ") + part + QLatin1Char('.');
    if (!part.isEmpty() && !notes.contains(line)) notes << line;
  };
  const QString& programPath = project().ArchivoExe;
  for (const QString& path : {sourcePath, programPath})
    for (const QString& folder : paths::foldersOf(path)) note(QStringLiteral("The folder "), folder);
  note(QStringLiteral("The source file "), sourcePath);
  note(QStringLiteral("The program file "), programPath);
  return notes;
}

// What the source holds with "?" in place of characters, told as Save tells it, and the
// names the compiler is given that it may not take; the compile goes on.
void warnUnencodable(const QStringList& values, const QStringList& names) {
  if (values.isEmpty() && names.isEmpty()) return;
  QString text = QStringLiteral("The program source was written");
  if (!values.isEmpty()) text += QStringLiteral("; some values cannot be written as they stand:\r\n") + listedLines(values);
  if (!names.isEmpty())
    text += (values.isEmpty() ? QStringLiteral(". ") : QStringLiteral("\r\n\r\n")) +
            QStringLiteral("The compiler, a Windows-1252 program, is given the paths of the source and the program "
                           "as they are, and may not be able to open those files:\r\n") +
            listedLines(names) + QStringLiteral("\r\nSave Project As can give the project another name or folder.");
  report(text);
}

// The last lines the compiler wrote, its errors among them.
QString lastLines(const QString& output) {
  constexpr int kLines = 12;
  QStringList lines = output.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
  if (lines.size() > kLines) lines = lines.mid(lines.size() - kLines);
  return lines.join(QLatin1Char('\n'));
}

// What the compiler's end means for the user: a failure gets a message with the exit code
// and the end of its output, a success a word on the status line. An exit code of 0 with
// no program written since the start is a failure too.
void reportCompilerEnd(const ProcessEnd& end, const QString& executable, const QDateTime& started) {
  const QFileInfo exe(executable);
  const bool written = exe.isFile() && exe.lastModified() >= started;
  if (!end.crashed && end.exitCode == 0 && written) {
    if (compileHooks().showStatus) compileHooks().showStatus(QStringLiteral("Compiled: ") + executable);
    return;
  }
  QString text = end.crashed ? QStringLiteral("The RapidQ compiler stopped abnormally (exit code ")
                             : QStringLiteral("The RapidQ compiler failed (exit code ");
  text += QString::number(end.exitCode) + QLatin1Char(')');
  if (!end.crashed && end.exitCode == 0) text += QStringLiteral(": it did not write ") + executable;
  text += QLatin1Char('.');
  const QString lines = lastLines(end.output);
  text += lines.isEmpty() ? QStringLiteral("\n\nIt wrote nothing.") : QStringLiteral("\n\nThe end of its output:\n") + lines;
  Dialogs::instance().message(text, Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
}

// The application icon the compiler gets: the project's, or the program's default one.
QString applicationIcon() {
  const FormRec* first = appIconRecord();
  const QString icon = first ? first->IconApp : QStringLiteral("(Default)");
  if (icon == QLatin1String("(Default)")) return ProgramFolder::file(QStringLiteral("IconApp.ico"));
  return paths::resolve(icon, CarpetaProyecto());
}

// While the compiler the last Compile started runs: the executable it builds. The watch of
// that compiler holds the text and lets go when the compiler ends; a launcher dropped with
// its watches (a test's) lets go with them.
std::weak_ptr<const QString> gCompiling;

bool launchCompiler(const QString& sourcePath) {
  const QString compiler = ProgramFolder::file(QStringLiteral("Rc.exe"));
  const QString notCompiled = QStringLiteral("\n\nThe program source was written to ") + sourcePath +
                              QStringLiteral(", but it was not compiled.");
  if (ShortPath(compiler).isEmpty()) {
    report(missingFile(compiler) + QStringLiteral("\nThe RapidQ compiler belongs in the program folder.") +
           notCompiled);
    return false;
  }
  const QString iconPath = applicationIcon();
  const QString icon = ShortPath(iconPath);
  if (icon.isEmpty()) {
    report(missingFile(iconPath) + QStringLiteral("\nChoose another application icon.") + notCompiled);
    return false;
  }
  QString source = ShortPath(sourcePath);
  if (source.isEmpty()) {
    report(missingFile(sourcePath));
    return false;
  }
  if (!source.right(4).toLower().endsWith(QLatin1String(".com"))) source += QLatin1String(".com");
  const CompilerCommand command = compilerCommand(compiler, icon, source, project().ArchivoExe);
  const QString executable = project().ArchivoExe;
  // File times may be coarser than the clock: a program written within that second counts.
  const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
  const auto compiling = std::make_shared<const QString>(executable);
  const auto ended = [compiling, started](const ProcessEnd& end) {
    gCompiling.reset();
    reportCompilerEnd(end, *compiling, started);
  };
  gCompiling = compiling;
  if (ProcessLauncher::instance().start(command.program, command.arguments, ProgramFolder::path(), ended))
    return true;
  gCompiling.reset();
  report(QStringLiteral("The RapidQ compiler could not be started:\n") + command.text);
  return false;
}
}  // namespace

CompileHooks& compileHooks() {
  static CompileHooks hooks;
  return hooks;
}

bool CompilarProyecto(QString& sourcePath) {
  // The save may run a dialog, and with it the event loop; a second Compile waits its turn.
  static bool running = false;
  if (running) return false;
  running = true;
  const auto done = qScopeGuard([] { running = false; });

  // The running compiler reads the source and writes the executable a second one would.
  if (const auto compiling = gCompiling.lock()) {
    report(QStringLiteral("The RapidQ compiler is still building ") + *compiling +
           QStringLiteral(".\n\nCompile again when it has finished."));
    return false;
  }
  if (firstLiveForm() == 0) {
    report(QStringLiteral("The project has no forms, so there is no program to compile.\n\nAdd a form and compile "
                          "again."));
    return false;
  }
  // A source that would not be the design's program is never written, and nothing is saved.
  if (const QStringList problems = sourceProblems(); !problems.isEmpty()) {
    report(sourceProblemsMessage(problems));
    return false;
  }
  repairMainForm();
  if (compileHooks().saveProject) compileHooks().saveProject();
  QStringList unencodable;
  if (!writeSource(sourcePath, programSource(&unencodable))) return false;
  warnUnencodable(unencodable, namesTheCompilerMayNotTake(sourcePath));
  return launchCompiler(sourcePath);
}
