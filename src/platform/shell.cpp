#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
class DesktopShell : public Shell {
 public:
  bool open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};
std::unique_ptr<Shell> gShell;
}  // namespace

Shell& Shell::instance() {
  if (!gShell) gShell = std::make_unique<DesktopShell>();
  return *gShell;
}
void Shell::install(std::unique_ptr<Shell> shell) { gShell = std::move(shell); }
