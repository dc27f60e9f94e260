#pragma once
#include <QString>

class QListWidget;

// The lists a user picks from keep their entries in alphabetical order without regard
// to case; a new entry goes after the entries equal to it.
void addSorted(QListWidget* list, const QString& entry);
// The first row, in list order, whose beginning equals `prefix` without regard to case;
// -1 when none does. An empty prefix gives row 0 of a list that is not empty.
int firstRowStartingWith(const QListWidget* list, const QString& prefix);
// Selects the first row that begins with `prefix` and makes it current; leaves the
// selection alone when none does. True when a row was selected.
bool selectFirstStartingWith(QListWidget* list, const QString& prefix);
