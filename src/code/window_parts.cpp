/*
 * Converts twips to pixels per axis through ScreenMetrics, builds the code windows' toolbar
 * buttons, fills context menus, warns when text is refused, and gives owned-window flags.
 */
#include "code/window_parts.h"

#include <QMenu>
#include <QToolButton>

#include "code/code_icons.h"
#include "platform/dialogs.h"
#include "platform/screen_metrics.h"

int px(int twips) { return ScreenMetrics::twipsToPixelsX(twips); }
int py(int twips) { return ScreenMetrics::twipsToPixelsY(twips); }
// Each value is converted on its own axis: left and width on X, top and height on Y.
QRect twipsRect(int left, int top, int width, int height) { return QRect(px(left), py(top), px(width), py(height)); }
QRect twipsRect(const QRect& t) { return twipsRect(t.x(), t.y(), t.width(), t.height()); }

QToolButton* addToolButton(QWidget* strip, const QString& toolTip, int leftTwips, std::function<void()> onClick) {
  auto* b = new QToolButton(strip);
  b->setToolTip(toolTip);
  b->setIcon(codeIcon(toolTip));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);  // the editor keeps the keyboard
  b->setGeometry(twipsRect(leftTwips, 40, 400, 350));
  // With the strip as context, the connection ends when the strip is destroyed.
  QObject::connect(b, &QToolButton::clicked, strip, std::move(onClick));
  return b;
}

void fillMenu(QMenu* menu, const QStringList& captions, const std::function<void(int)>& choose) {
  for (int i = 0; i < captions.size(); ++i) {
    // A "-" still uses its index, so indexes match caption positions: in {"Cut","-","Paste"},
    // Paste calls choose(2).
    if (captions[i] == QLatin1String("-")) menu->addSeparator();
    else QObject::connect(menu->addAction(captions[i]), &QAction::triggered, menu, [choose, i] { choose(i); });
  }
}

void refuseStoring(QWidget* window, const QString& why) {
  Dialogs::instance().message(why, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  // After the message, raising and activating return the refused window to the front.
  window->raise();
  window->activateWindow();
}

Qt::WindowFlags ownedWindowFlags() {
  // X11 window managers stack only dialogs and tools above the window they belong to.
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}
