#pragma once
#include <QList>
#include <QString>
#include <QStringList>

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

// Titles are MenuTops 1..; items are MenuItems 0.., grouped by Parent, in menu order. An
// item's position in MenuItems is its identity on the design window's menu bar.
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
  // 1 after the editor stored an empty list. Items can arrive without touching it (a form
  // file), so whether the popup has items is told by hasItems(), never by this flag.
  qint16 ItemsFlag = 0;
  bool hasItems() const { return Items.size() > 1; }
};

// One line of the menu editors' lists: "..." for the second level, the caption, four
// blanks and "(", the name and ")". The name is taken from the last "    (" to the final
// ")", so a caption may hold parentheses of its own.
namespace menuline {
inline const QString Prefix = QStringLiteral("...");
inline const QString Separator = QStringLiteral("    (");

struct Parts {
  bool sub = false;  // begins with the level prefix
  QString head;      // everything before the separator, prefix kept
  QString caption;   // head without the prefix
  QString name;
};
Parts split(const QString& line);
QString join(bool sub, const QString& caption, const QString& name);
// The empty line, and the bare prefix that indenting the empty line leaves.
bool isBlank(const QString& line);
// A caption as a menu item's record keeps it and the caption box shows it: without blanks
// at its ends, but one whose blanks stood before dots like the prefix keeps one blank
// there, so that the editors do not take its own dots for the level mark.
QString keptCaption(const QString& caption);
}  // namespace menuline

// The menu store from the menu editor's lines, and back. Blank lines make no record.
void fillMenuStore(MenuStore& store, const QStringList& lines);
QStringList menuStoreLines(const MenuStore& store);

// The names a menu bar's titles and items, or a popup menu's items and sub-items, hold
// (empty names left out): each is an object of the generated program.
QStringList menuStoreNames(const MenuStore& store);
QStringList popupEntryNames(const PopupMenuData& entry);

// A popup menu's entry from the popup-menu editor's lines, and back. Every line but the
// empty list (no line, or two empty ones) becomes an item or a sub-item.
void fillPopupEntry(PopupMenuData& entry, const QStringList& lines);
QStringList popupEntryLines(const PopupMenuData& entry);
