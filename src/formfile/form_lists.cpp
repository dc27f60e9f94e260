/*
 * Packs popup item lists, menu caption lists and record item lists into single field values built
 * from the marks in form_text.h, and unpacks them again. A popup list has four comma-mark parts
 * per item. A menu list is a count head followed by captions between entry marks. Each parser
 * gives nullopt for any shape it does not recognise.
 */
#include "formfile/form_lists.h"

#include "formfile/form_text.h"

namespace formfile {
namespace {
const QString kListHead = QString(kCommaMark) + QLatin1Char('#') + kCommaMark;
const QString kCountEnd = QString(kEntryEndMark) + QLatin1Char('#') + kCommaMark;
const QString kEntryMark = QString(kCommaMark) + QLatin1Char('*') + kCommaMark;
}  // namespace

QString popupItemList(const PopupMenuData* popup) {
  QString list;
  if (!popup) return list;
  // Items[0] is not written. SubItemCount is written as stored, while the sub entries stop at the
  // end of SubItems.
  for (qsizetype j = 1; j < popup->Items.size(); ++j) {
    const PopupItemRec& item = popup->Items[j];
    list += item.Caption + kCommaMark + QString::number(item.SubItemCount) + kCommaMark + item.Name + kCommaMark;
    for (qsizetype s = 1; s <= item.SubItemCount && s < item.SubItems.size(); ++s)
      list += item.SubItems[s].Caption + kEntryEndMark + item.SubItems[s].Name + kCommaMark2;
    list += kCommaMark;
  }
  return list;
}

std::optional<PopupMenuData> parsePopupItemList(const QString& list) {
  PopupMenuData popup;
  if (list.isEmpty()) return popup;
  if (!list.endsWith(kCommaMark)) return std::nullopt;
  const QStringList parts = list.left(list.size() - 1).split(kCommaMark);
  // Each item has four parts: caption, count, name and sub entries.
  if (parts.size() % 4 != 0) return std::nullopt;
  for (qsizetype g = 0; g < parts.size(); g += 4) {
    PopupItemRec item;
    item.Caption = parts[g];
    const auto count = wholeNumber16(parts[g + 1]);
    // The count must be a non-negative, non-blank whole number. It is not checked against the sub
    // entries found.
    if (!count || *count < 0 || parts[g + 1].trimmed().isEmpty()) return std::nullopt;
    item.SubItemCount = *count;
    item.Name = parts[g + 2];
    const QString& subs = parts[g + 3];
    if (!subs.isEmpty()) {
      if (!subs.endsWith(kCommaMark2)) return std::nullopt;
      for (const QString& sub : subs.left(subs.size() - 1).split(kCommaMark2)) {
        const qsizetype cut = sub.indexOf(kEntryEndMark);
        if (cut < 0) return std::nullopt;
        // Each sub entry splits at its first entry-end mark.
        item.SubItems.append({sub.mid(cut + 1), sub.left(cut)});
      }
    }
    popup.Items.append(item);
  }
  return popup;
}

QString menuList(const QStringList& captions) {
  // For the captions File and Edit: head, "2", count end, then an entry mark before each caption
  // and one after the last.
  QString list = kListHead + QString::number(captions.size()) + kCountEnd;
  for (const QString& c : captions) list += kEntryMark + c;
  return list + kEntryMark;
}

std::optional<QStringList> parseMenuList(const QString& list) {
  if (!list.startsWith(kListHead)) return std::nullopt;
  const qsizetype countEnd = list.indexOf(kCountEnd, kListHead.size());
  if (countEnd < 0) return std::nullopt;
  const QString rest = list.mid(countEnd + kCountEnd.size());
  if (!rest.startsWith(kEntryMark) || !rest.endsWith(kEntryMark)) return std::nullopt;
  // Only the closing mark is left, so there are no captions.
  if (rest.size() == kEntryMark.size()) return QStringList{};
  return rest.mid(kEntryMark.size(), rest.size() - 2 * kEntryMark.size()).split(kEntryMark);
}

std::optional<QString> recordItemList(const QString& value, bool* whole) {
  *whole = true;
  // A value without a list head is a plain value and passes through unchanged, counted as whole.
  if (!value.contains(kListHead)) return value;
  if (value.startsWith(kListHead + QStringLiteral("-1"))) return std::nullopt;
  const qsizetype countEnd = value.indexOf(kCountEnd, kListHead.size());
  // A head that is not at the start, or a missing count end, means a damaged list.
  if (!value.startsWith(kListHead) || countEnd < 0) {
    *whole = false;
    return std::nullopt;
  }
  // What follows the count's end is CommaMark "*" CommaMark, then entry and mark in turn.
  QString entries = value.mid(countEnd + kCountEnd.size());
  if (entries.startsWith(kEntryMark)) entries.remove(0, kEntryMark.size());
  // The count is not used. The trailing entry mark becomes a trailing line mark.
  return entries.replace(kEntryMark, QString(kLineMark));
}

}  // namespace formfile
