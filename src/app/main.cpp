#include <QApplication>
#include <QScreen>

#include "platform/dialogs.h"
#include "workspace/main_window.h"
#include "workspace/tool_icons.h"

int main(int argc, char** argv) {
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
