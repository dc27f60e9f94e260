/*
 * Converts between the menu editors' text lines and the records of a form's menu bar or of one
 * popup menu. Every line is split once into level, caption and name. fillMenuStore and
 * fillPopupEntry build records from those parts, and menuStoreLines and popupEntryLines join them
 * back. Popup records keep an empty element 0 in Items and in each SubItems list. The menu bar
 * keeps one in MenuTops, while MenuItems[0] is taken over by the first item.
 */
#include "project/menu_store.h"

namespace menuline {

Parts split(const QString& line) {
  Parts p;
  p.sub = line.startsWith(Prefix);
  // The last separator wins: "A    (b)    (c)" gives head "A    (b)" and name "c".
  const qsizetype sep = line.lastIndexOf(Separator);
  if (sep < 0) {
    p.head = line;
  } else {
    p.head = line.left(sep);
    p.name = line.mid(sep + Separator.size());
    // A name without a closing ")" is kept whole.
    if (p.name.endsWith(QLatin1Char(')'))) p.name.chop(1);
  }
  p.caption = p.sub ? p.head.mid(Prefix.size()) : p.head;
  return p;
}

QString join(bool sub, const QString& caption, const QString& name) {
  return (sub ? Prefix : QString()) + caption + Separator + name + QLatin1Char(')');
}

bool isBlank(const QString& line) { return line.isEmpty() || line == Prefix; }

QString keptCaption(const QString& caption) {
  const QString trimmed = caption.trimmed();
  // "  ...x" trims to "...x" and, since the raw text did not begin with the prefix, comes back as
  // " ...x"; "...x" itself stays as it is.
  return trimmed.startsWith(Prefix) && !caption.startsWith(Prefix) ? QLatin1Char(' ') + trimmed : trimmed;
}

}  // namespace menuline

void fillMenuStore(MenuStore& store, const QStringList& lines) {
  // A fresh store supplies the placeholders; MenuCaptions is indexed by line number, so blank
  // lines leave their slots empty.
  store = MenuStore{};
  store.MenuCaptions = QStringList(lines.size() + 2);
  int items = 0;
  for (int i = 0; i < lines.size(); ++i) {
    if (menuline::isBlank(lines[i])) continue;
    const menuline::Parts p = menuline::split(lines[i]);
    store.MenuCaptions[i] = p.head;
    if (!p.sub) {
      store.MenuTops.append(MenuTopRec{p.head, QStringLiteral("Menu") + QString::number(i), 0, p.name});
      continue;
    }
    // An item joins the latest title; before any title this is 0, the placeholder.
    const qint16 parent = static_cast<qint16>(store.MenuTops.size() - 1);
    MenuItemRec item{menuline::keptCaption(p.caption), parent, QStringLiteral("Item") + QString::number(i), p.name};
    // The first item overwrites the placeholder, so items count from 0 and LastItem holds the
    // index of the title's last item.
    if (items == 0) store.MenuItems[0] = item;
    else store.MenuItems.append(item);
    store.MenuTops[parent].LastItem = static_cast<qint16>(items);
    ++items;
  }
}

QStringList menuStoreLines(const MenuStore& store) {
  QStringList lines;
  // Titles start at 1, so items under placeholder 0 are not written back.
  for (int k = 1; k < store.MenuTops.size(); ++k) {
    lines << menuline::join(false, store.MenuTops[k].Caption, store.MenuTops[k].Name);
    for (const MenuItemRec& item : store.MenuItems)
      if (item.Parent == k) lines << menuline::join(true, item.Caption, item.Name);
  }
  return lines;
}

QStringList menuStoreNames(const MenuStore& store) {
  QStringList names;
  for (const MenuTopRec& top : store.MenuTops)
    if (!top.Name.isEmpty()) names << top.Name;
  for (const MenuItemRec& item : store.MenuItems)
    if (!item.Name.isEmpty()) names << item.Name;
  return names;
}

QStringList popupEntryNames(const PopupMenuData& entry) {
  QStringList names;
  for (const PopupItemRec& item : entry.Items) {
    if (!item.Name.isEmpty()) names << item.Name;
    for (const PopupSubItemRec& sub : item.SubItems)
      if (!sub.Name.isEmpty()) names << sub.Name;
  }
  return names;
}

void fillPopupEntry(PopupMenuData& entry, const QStringList& lines) {
  // Items shrinks to the placeholder alone; the empty list then only sets ItemsFlag.
  entry.Items = {PopupItemRec{}};
  if (lines.isEmpty() || (lines.size() == 2 && lines[0].isEmpty() && lines[1].isEmpty())) {
    entry.ItemsFlag = 1;
    return;
  }
  for (const QString& line : lines) {
    const menuline::Parts p = menuline::split(line);
    PopupItemRec& current = entry.Items.last();
    // A sub line goes under the item added last; before any item, it lands on the placeholder,
    // which popupEntryLines skips for its empty caption.
    if (p.sub) {
      current.SubItems.append(PopupSubItemRec{p.name, p.caption});
      current.SubItemCount = static_cast<qint16>(current.SubItems.size() - 1);
    } else {
      PopupItemRec item;
      item.Caption = p.head;
      item.Name = p.name;
      entry.Items.append(item);
      entry.ItemsFlag = 0;
    }
  }
}

QStringList popupEntryLines(const PopupMenuData& entry) {
  QStringList lines;
  for (const PopupItemRec& item : entry.Items) {
    if (item.Caption.isEmpty()) continue;
    lines << menuline::join(false, item.Caption, item.Name);
    // Sub-items 1..SubItemCount are written, also bounded by the list's size.
    for (int j = 1; j <= item.SubItemCount && j < item.SubItems.size(); ++j)
      lines << menuline::join(true, item.SubItems[j].Caption, item.SubItems[j].Name);
  }
  return lines;
}
