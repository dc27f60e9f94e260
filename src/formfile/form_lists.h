#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "project/menu_store.h"

// The two lists a form file packs into one value: a popup menu's items and a menu's
// captions. Both directions live here so that the reader takes apart exactly what the
// writer put together.
namespace formfile {

// A popup menu's item list, the Items value of its [PopUpMenu] line: per item its
// caption, CommaMark, its sub-item count, CommaMark, its name, CommaMark, per sub-item
// (caption, EntryEndMark, name, CommaMark2), CommaMark. Empty for a popup without items;
// its items are those its entry holds, whatever ItemsFlag says (a list the editor empties
// keeps no item). Sub-items beyond the end of SubItems are left out.
QString popupItemList(const PopupMenuData* popup);
// The items of such a list, as the popup store keeps them (element 0 empty, ItemsFlag 0);
// nullopt when the text is not a whole list.
std::optional<PopupMenuData> parsePopupItemList(const QString& list);

// A menu's list, the Items value of its [Menu] line: CommaMark "#" CommaMark, the item
// count, EntryEndMark "#" CommaMark, then CommaMark "*" CommaMark before every caption
// and once more at the end.
QString menuList(const QStringList& captions);
std::optional<QStringList> parseMenuList(const QString& list);

// What a list box's or combo box's Items value gives its record. A plain list (entries
// joined by LineMark, without CommaMark "#" CommaMark) as it stands. A counted list, as
// older versions wrote it (CommaMark "#" CommaMark, the count, EntryEndMark "#" CommaMark,
// CommaMark "*" CommaMark before every entry and once more at the end): its entries, each
// followed by LineMark; the count is not used. The empty counted list (CommaMark "#"
// CommaMark "-1") gives nullopt: the record keeps the list it has. `whole` turns false
// for a counted list that is not whole (no count end, or text before its head).
std::optional<QString> recordItemList(const QString& value, bool* whole);

}  // namespace formfile
