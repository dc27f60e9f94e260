/*
 * Builds and clears the menu bar of a design window from its form's menu store. MenuTops holds the
 * titles from index 1 on, and each item's Parent names its title. The first title goes on the
 * window's own mnuBar, with its items in slots the window loads. Each later title becomes a new
 * QMenu whose actions call MenuItem_Click with the item's store position. Every bar shares one
 * proxy style, which draws and measures the doubled-ampersand titles as typed.
 */
#include "menus/design_menu_bar.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "designer/design_window.h"
#include "project/project_state.h"

namespace {

// A design bar's titles hold their "&" doubled, so the bar grabs no Alt+letter and the
// main window's menus keep theirs; this style draws and measures them as typed, with the
// access key underlined.
class DesignBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only menu bar items are redrawn; every other element goes to the base style.
    if (element != CE_MenuBarItem || !item) return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionMenuItem shown(*item);
    shown.text = asTyped(item->text);
    QProxyStyle::drawControl(element, &shown, painter, widget);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuBarItem || !item || item->text.isEmpty())
      return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The width is measured on the shown text, so "&&File" is sized as "&File" is drawn, four
    // letters with an underlined F. The height given is kept.
    const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, asTyped(item->text));
    return QProxyStyle::sizeFromContents(type, option, QSize(text.width(), size.height()), widget);
  }

  static QString asTyped(const QString& barText) {
    QString t = barText;
    // "&&File" gives "&File", which the base style draws with F underlined.
    return t.replace(QStringLiteral("&&"), QStringLiteral("&"));
  }
};

QStyle* designBarStyle() {
  // The QPointer lets the style be recreated if it is deleted. Its parent is the application, so
  // it lasts until the application ends. Its base is a fresh copy of the current application
  // style.
  static QPointer<QStyle> style;
  if (!style) {
    style = new DesignBarStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

QString barTitle(const QString& caption) {
  QString t = caption;
  // "&File" becomes "&&File", so the bar's own text holds no access key and takes no Alt+F.
  return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// An item as its menu shows it: "-" is a separator line, which shows no text.
void setItem(QAction* action, const MenuItemRec& item, int position) {
  const bool separator = item.Caption == QLatin1String("-");
  action->setText(separator ? QString() : item.Caption);
  action->setSeparator(separator);
  // The position is the item's index in the store's MenuItems, not its place within its menu.
  action->setData(position);
  action->setVisible(true);
}

}  // namespace

void BorrarMenus(DesignWindow& window) {
  // Replaces the store with an empty one, then takes the bar down.
  menuStore(window.number()) = MenuStore{};
  window.clearMenu();
}

void ArmarMenuForm(DesignWindow& window) {
  window.clearMenu();
  const MenuStore& store = menuStore(window.number());
  // A store without menus leaves the window with its menu cleared.
  if (!store.hasMenus()) return;
  QMenuBar* bar = window.menuBarWidget();
  // The style is set only when it differs, so a rebuild does not restyle the bar.
  if (bar->style() != designBarStyle()) bar->setStyle(designBarStyle());
  // Uses MenuTops[1] as the first title, so hasMenus() being true must mean index 1 exists.
  window.mnuBar()->setTitle(barTitle(store.MenuTops[1].Caption));
  int loaded = 0;
  // Items whose Parent is 1 fill the window's loaded slots in store order; loaded counts the slots
  // used.
  for (int position = 0; position < store.MenuItems.size(); ++position)
    if (store.MenuItems[position].Parent == 1)
      setItem(window.loadMenuItem(loaded++), store.MenuItems[position], position);
  // A first menu without items opens empty rather than on a blank line.
  if (loaded == 0) window.ItemMnuBar().first()->setVisible(false);

  // Each connection's context is the window, so it ends when the window is destroyed.
  DesignWindow* target = &window;
  for (int k = 2; k < store.MenuTops.size(); ++k) {
    QMenu* menu = bar->addMenu(barTitle(store.MenuTops[k].Caption));
    for (int position = 0; position < store.MenuItems.size(); ++position) {
      if (store.MenuItems[position].Parent != k) continue;
      QAction* action = menu->addAction(QString());
      setItem(action, store.MenuItems[position], position);
      QObject::connect(action, &QAction::triggered, target, [target, position] { target->MenuItem_Click(position); });
    }
  }
  window.setMenuVisible(true);
}
