/*
 * Holds one process-wide Shell. It is created on first use as a desktop-backed one unless install
 * set another first. showHelpFile opens the help file from the program folder through it. When the
 * file is missing or cannot be opened, it reports the problem through the dialogs.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/dialogs.h"
#include "platform/program_folder.h"

namespace {
class DesktopShell : public Shell {
 public:
  // The path becomes a file URL so the desktop picks the handler by the file's type.
  bool open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};
// Calling install before the first instance() keeps the desktop shell from ever being made.
std::unique_ptr<Shell> gShell;
}  // namespace

Shell& Shell::instance() {
  // After install(nullptr), the next call makes a fresh desktop shell.
  if (!gShell) gShell = std::make_unique<DesktopShell>();
  return *gShell;
}
void Shell::install(std::unique_ptr<Shell> shell) { gShell = std::move(shell); }

void showHelpFile() {
  const QString name = QStringLiteral("Tarvelle.chm");
  const QString help = ProgramFolder::file(name);
  QString problem;
  // Existence is checked first, so a missing file is reported as missing rather than as having no
  // handler.
  if (!QFileInfo(help).isFile())
    problem = QStringLiteral("The help file ") + name + QStringLiteral(" is not in the program folder ") +
              QDir::toNativeSeparators(ProgramFolder::path()) + QLatin1Char('.');
  else if (!Shell::instance().open(help))
    problem = QStringLiteral("No program on this computer shows the help file ") + name + QStringLiteral(" of ") +
              QDir::toNativeSeparators(ProgramFolder::path()) + QLatin1Char('.');
  // Nothing is shown when the file opens; a problem is shown with an Ok button only.
  if (!problem.isEmpty()) Dialogs::instance().message(problem, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}
