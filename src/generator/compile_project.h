#pragma once
#include <QString>
#include <functional>

// What Compile and Run needs from the workspace above it.
struct CompileHooks {
  // Saves the project (Save Project, which asks for a name while the project is untitled).
  std::function<void()> saveProject;
  // Says something on the main window's status line for a moment.
  std::function<void(const QString&)> showStatus;
};
CompileHooks& compileHooks();

// Compile and Run: first checks that the source would be the design's program (names,
// picture paths, socket values) and, when not, lists what is wrong and does nothing else;
// then saves the project, writes the RapidQ source of the project to
// `sourcePath` (read after the save, which may give an untitled project its name) and
// starts the RapidQ compiler on it without waiting. A source that cannot be written, a
// missing compiler, icon or source, and a compiler that does not start each get a
// message and stop the command; values the source cannot hold as they stand get a
// warning and the command goes on. True when the compiler was started; its end is told
// later: a failure in a message, a success on the status line. A Compile asked for while
// one runs is refused; so, with a message, are a project without forms and a Compile
// asked for before the compiler the last one started has ended: nothing is saved,
// written or started.
bool CompilarProyecto(QString& sourcePath);
