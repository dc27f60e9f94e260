#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "project/control_kinds.h"
#include "project/reserved_names.h"

// The user names in use are the project's `UserNames`: each design window holds its form's
// name there and each control (templates excepted) its Tag, from the moment the name is
// given until the name changes or the window or control is destroyed. So creating,
// renaming, pasting or deleting a control, and adding or removing a form, keep the set in
// step by themselves, as long as a control's name goes through `DesignControl::setTag` and
// a form's through `setFormName`.
//
// The names of menu-bar and popup-menu items are user names too. Their stores are plain
// records, so whatever changes a store's names (the menu editors' Ok, deleting, pasting
// a popup menu, removing a form) lets go of the old names and holds the new ones itself
// (`exchangeItemNames`).
//
// Whatever writes form names straight into the records (a project being read from its
// files) calls `rebuildUserNames` once it is done, before the next control is created or
// renamed.

// A user name held in the project's set for as long as its holder keeps it. A holder that
// outlives its project (the set was emptied or replaced since) lets go of nothing.
class UserNameClaim {
 public:
  UserNameClaim() = default;
  ~UserNameClaim() { release(); }
  UserNameClaim(const UserNameClaim&) = delete;
  UserNameClaim& operator=(const UserNameClaim&) = delete;

  // Holds `name` in place of the name held until now.
  void hold(const QString& name);
  void release();

 private:
  QString name_;
  quint64 generation_ = 0;  // of the set that holds name_; 0 while nothing is held
};

// Whether a user name is taken in the project: a form's name or a control's Tag on any
// live design window, or the name of an object the generated program declares itself,
// compared without regard to case.
bool userNameInUse(const QString& name);
// How many forms and controls hold the name (without regard to case); the generated
// program's own objects hold theirs once.
int userNameHolders(const QString& name);
// The numbers that searches for a free numbered name found taken, so that no later search
// tests them again: a read that renames thousands of names stays linear. Sound as long as
// no name becomes free between two searches, as during one read of a file.
class TakenNumbers {
 public:
  // The first n from `from` on for which `taken(base + n)` is false.
  qint64 firstFree(const QString& base, qint64 from, const std::function<bool(const QString&)>& taken);

 private:
  // Per base, case folded: a number found taken, and one up to which every number is taken.
  QHash<QString, QHash<qint64, qint64>> skips_;
};

// The user name of control n of a kind on the form named `formName`; when the rules' name
// is `taken`, the first of name2, name3, ... (for the transparent frame) or of the names
// with the following numbers that is not. `numbers` carries what earlier searches of one
// read found taken.
QString freeUserName(const QString& formName, ControlKind kind, int index,
                     const std::function<bool(const QString&)>& taken, TakenNumbers* numbers = nullptr);
// Names form N (its record's Name) and has its design window, if it has one, hold the name.
void setFormName(int formNumber, const QString& name);
// Empties the set and fills it again from every design window in FormUsers: the record's
// Name of its form, the Tag of each of its controls and the names of its form's menu bar
// and popup menus.
void rebuildUserNames();
// The menu-bar and popup-menu item names of form N.
QStringList formItemNames(int formNumber);
// Lets go of one holder of each name of `released`, then holds each name of `held`.
void exchangeItemNames(const QStringList& released, const QStringList& held);
// A name like `name` for which `taken` is false: its trailing number counts on (from 2 when
// it has none).
QString nextFreeName(const QString& name, const std::function<bool(const QString&)>& taken);
// Whether some array element's name held in the project has this part before "(".
bool arrayBaseInUse(const QString& base);
// What a rename to a name in use is told; `owner` says who or what has it ("by Form1's
// Button Btn1", "as a RapidQ keyword").
QString nameInUseMessage(const QString& name, const QString& owner = {});
// What a rename to a name that is no object name is told.
QString notObjectNameMessage(const QString& name);

// The longest user name.
constexpr int kMaxNameLength = 255;
// What a name is given to: each takes names by its own rule.
enum class NameSort { Form, Control, PopupMenu, MenuBarItem, PopupItem };
// A name's own fault, whoever else holds it.
enum class NameFault {
  None,
  Empty,
  TooLong,        // more than kMaxNameLength characters
  NotIdentifier,  // not a name the generated program can declare for that sort
  // A menu's or an item's name that is a control's event key ("Button1", "Images2"): the
  // item's code would be kept under the control's key, and a control placed at that
  // index starts by emptying it.
  ControlEventKey,
};
// The sort of a control's name: a popup menu's procedures are named after the name
// itself, so it cannot be an array element, while other controls' names can.
NameSort nameSortOf(ControlKind kind);
// The rule the grid, the menu editors and the form reader share. A form's and a popup
// menu's or popup item's name cannot be an array element's; a menu-bar line's can.
NameFault nameFault(const QString& name, NameSort sort);
// What a name refused for `fault` is told; a control's event key names the control of
// form N that has it, or the one that would.
QString nameFaultMessage(NameFault fault, const QString& name, int formNumber = 0);
// The name of a new form in slot `formNumber`: "Form" and its number when free, else the
// first free name with a following number. The slot's own record does not count.
QString freeFormName(int formNumber);
