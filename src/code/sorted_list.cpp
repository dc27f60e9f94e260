/*
 * Keeps pick lists in case-insensitive order by binary-search insertion and finds rows by a
 * case-insensitive prefix scan.
 */
#include "code/sorted_list.h"

#include <QListWidget>

void addSorted(QListWidget* list, const QString& entry) {
  int lo = 0, hi = list->count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    // Using <= moves past equal entries; for example, inserting "abc" into [ABC, abd] lands at row
    // 1.
    if (QString::compare(list->item(mid)->text(), entry, Qt::CaseInsensitive) <= 0) lo = mid + 1;
    else hi = mid;
  }
  list->insertItem(lo, entry);
}

int firstRowStartingWith(const QListWidget* list, const QString& prefix) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().startsWith(prefix, Qt::CaseInsensitive)) return i;
  return -1;
}

bool selectFirstStartingWith(QListWidget* list, const QString& prefix) {
  const int row = firstRowStartingWith(list, prefix);
  if (row < 0) return false;
  list->setCurrentRow(row);
  return true;
}
