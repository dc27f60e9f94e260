#pragma once
#include <QList>
#include <QString>

// A line of a menu editor listed under one name and stored under another.
struct ItemRename {
  QString from;
  QString to;
};

// An item renamed in a menu editor takes its event code along: every procedure stored
// under the old name's key moves to the new name's key. A menu-bar item with code also
// moves its button on the form's procedures bar (popup items have none). All renames of
// one Ok are applied together, so two items that swap names swap their code. An open code
// window stores its text and closes first, so nothing is written back under an old name.
void moveRenamedItemsCode(int formNumber, const QList<ItemRename>& renames, bool menuBarItems);
