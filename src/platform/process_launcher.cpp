#include "platform/process_launcher.h"

#include <QProcess>
#include <QStandardPaths>

HostCommand hostCommand(const QString& program, const QStringList& arguments, const QString& wine) {
#ifdef Q_OS_WIN
  Q_UNUSED(wine);
  return {program, arguments};
#else
  if (wine.isEmpty() || !program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return {program, arguments};
  return {wine, QStringList{program} + arguments};
#endif
}

namespace {
class QtLauncher : public ProcessLauncher {
 public:
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
    const HostCommand c = hostCommand(program, arguments, QStandardPaths::findExecutable(QStringLiteral("wine")));
    return QProcess::startDetached(c.program, c.arguments, workingFolder);
  }
};
std::unique_ptr<ProcessLauncher> gLauncher;
}  // namespace

ProcessLauncher& ProcessLauncher::instance() {
  if (!gLauncher) gLauncher = std::make_unique<QtLauncher>();
  return *gLauncher;
}
void ProcessLauncher::install(std::unique_ptr<ProcessLauncher> launcher) { gLauncher = std::move(launcher); }
