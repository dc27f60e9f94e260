#include "platform/process_launcher.h"

#include <QProcess>

namespace {
class QtLauncher : public ProcessLauncher {
 public:
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override {
    return QProcess::startDetached(program, arguments, workingFolder);
  }
};
std::unique_ptr<ProcessLauncher> gLauncher;
}  // namespace

ProcessLauncher& ProcessLauncher::instance() {
  if (!gLauncher) gLauncher = std::make_unique<QtLauncher>();
  return *gLauncher;
}
void ProcessLauncher::install(std::unique_ptr<ProcessLauncher> launcher) { gLauncher = std::move(launcher); }
