#pragma once
#include <QStringList>
#include <memory>

// How a program is started on this host. A Windows program (".exe") runs through wine on
// other hosts, when `wine` (the wine found on the PATH, or empty) is there.
struct HostCommand {
  QString program;
  QStringList arguments;
};
HostCommand hostCommand(const QString& program, const QStringList& arguments, const QString& wine);

// Starts a program with an argument list, detached and not waited for; never a shell.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // False when the program could not be started.
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = {}) = 0;

  static ProcessLauncher& instance();
  static void install(std::unique_ptr<ProcessLauncher> launcher);
};

class RecordingLauncher : public ProcessLauncher {
 public:
  struct Start {
    QString program;
    QStringList arguments;
    QString workingFolder;
  };
  QList<Start> starts;
  bool succeed = true;
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
    starts.append({program, arguments, workingFolder});
    return succeed;
  }
};
