#include <QApplication>
#include <QScreen>
#include <csignal>

#include "platform/dialogs.h"
#include "workspace/main_window.h"
#include "workspace/tool_icons.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit would end the program in the middle of a save, with the work in it;
  // ignored, the write fails instead and the save says why.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvelle"));
  QApplication::setApplicationVersion(QStringLiteral(TARVELLE_VERSION));
  QApplication::setWindowIcon(toolIcon(QStringLiteral("Add New Form")));
  MainWindow window;
  Dialogs::setParentWindow(&window);
  const QRect screen = window.screen()->availableGeometry();
  window.resize(std::min(1200, screen.width()), std::min(820, screen.height()));
  window.show();
  return app.exec();
}
