#include "platform/process_launcher.h"

#include <QProcess>
#include <QStandardPaths>
#include <memory>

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
// Enough of a compiler's output for its last errors; a program that writes without end
// costs no more than this.
constexpr qsizetype kKeptOutput = 16 * 1024;

void keepEnd(QByteArray& kept, const QByteArray& more) {
  kept += more;
  if (kept.size() > kKeptOutput) kept.remove(0, kept.size() - kKeptOutput);
}

class QtLauncher : public ProcessLauncher {
 public:
  bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
             ProcessEnded ended) override {
    const HostCommand c = hostCommand(program, arguments, QStandardPaths::findExecutable(QStringLiteral("wine")));
    // Without a parent: a compile still running when the designer closes runs to its end.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(workingFolder);
    auto kept = std::make_shared<QByteArray>();
    QObject::connect(process, &QProcess::readyRead, process, [process, kept] { keepEnd(*kept, process->readAll()); });
    QObject::connect(process, &QProcess::finished, process,
                     [process, kept, ended](int exitCode, QProcess::ExitStatus status) {
                       keepEnd(*kept, process->readAll());
                       process->deleteLater();
                       if (ended) ended({exitCode, status == QProcess::CrashExit, QString::fromLocal8Bit(*kept)});
                     });
    process->start(c.program, c.arguments);
    // Only the start is waited for: a program that is not there fails at once.
    if (process->waitForStarted()) return true;
    delete process;
    return false;
  }
};
std::unique_ptr<ProcessLauncher> gLauncher;
}  // namespace

ProcessLauncher& ProcessLauncher::instance() {
  if (!gLauncher) gLauncher = std::make_unique<QtLauncher>();
  return *gLauncher;
}
void ProcessLauncher::install(std::unique_ptr<ProcessLauncher> launcher) { gLauncher = std::move(launcher); }
