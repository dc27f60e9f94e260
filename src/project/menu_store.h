#pragma once
#include <QList>
#include <QString>

// The menu bar of one form, as the menu editor stores it and the form file carries it.
struct MenuTopRec {
  QString Caption;
  QString MenuKey;
  qint16 LastItem = 0;
  QString Name;
};

struct MenuItemRec {
  QString Caption;
  qint16 Parent = 0;  // index into MenuTops; 0 when no title stands above the item
  QString ItemKey;
  QString Name;
};

struct MenuStore {
  QStringList MenuCaptions{QString()};
  QList<MenuTopRec> MenuTops{MenuTopRec{}};
  QList<MenuItemRec> MenuItems{MenuItemRec{}};
  QList<qint32> MenuIds{0};
  QStringList MenuIdNames{QString()};
  bool hasMenus() const { return MenuTops.size() > 1; }
};

// The items of one popup menu; element 0 of Items and of SubItems carries nothing.
struct PopupSubItemRec {
  QString Name;
  QString Caption;
};

struct PopupItemRec {
  QList<PopupSubItemRec> SubItems{PopupSubItemRec{}};
  QString Name;
  QString Caption;
  qint16 SubItemCount = 0;
};

struct PopupMenuData {
  QList<PopupItemRec> Items{PopupItemRec{}};
  qint16 ItemsFlag = 0;
};
