#pragma once
#include <QStringList>
#include <functional>
#include <memory>

// How a program is started on this host. A Windows program (".exe") runs through wine on
// other hosts, when `wine` (the wine found on the PATH, or empty) is there.
struct HostCommand {
  QString program;
  QStringList arguments;
};
HostCommand hostCommand(const QString& program, const QStringList& arguments, const QString& wine);

// How a started program ended.
struct ProcessEnd {
  int exitCode = 0;
  bool crashed = false;
  QString output;  // the end of what it wrote, its output and errors as they came
};
using ProcessEnded = std::function<void(const ProcessEnd&)>;

// Starts a program with an argument list, never a shell, and returns at once; the
// program is watched from the event loop.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // False when the program could not be started; else `ended` runs once it has ended.
  virtual bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                     ProcessEnded ended) = 0;

  static ProcessLauncher& instance();
  // nullptr puts the host's own launcher back.
  static void install(std::unique_ptr<ProcessLauncher> launcher);
};

class RecordingLauncher : public ProcessLauncher {
 public:
  struct Start {
    QString program;
    QStringList arguments;
    QString workingFolder;
    ProcessEnded ended;
  };
  QList<Start> starts;
  bool succeed = true;
  bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
             ProcessEnded ended) override {
    starts.append({program, arguments, workingFolder, std::move(ended)});
    return succeed;
  }
};
