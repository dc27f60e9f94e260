#pragma once
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "project/control_kinds.h"
#include "project/menu_store.h"

// A user name is unique in what the generated source declares and defines from it, not
// only as typed: "Btn(1)" declares Btn, "Btn(5)" as the first button of its form names
// its procedures Btn1_..., and every procedure is global. These rules are the one place
// that says which names can stand together; the grid, the menu editors, paste, creation
// and Compile all ask them.

// One user object (form, control, menu title or item, popup menu or popup item) as the
// generated source sees it.
struct SourceObject {
  QString name;        // as the user gave it
  QString declared;    // what its Dim declares: the name, or its part before "("
  QString group;       // the elements of one array of the source share this, and their one Dim
  int subscript = -1;  // an array element's number
  QString procedures;  // what its event procedures' names start with; empty when it has none
  QString holder;      // how a message names it: "Form1's Button Btn1"
  bool element = true; // whether its name may be an array element's "name(n)"
  bool changed = false; // the object a draft renames, adds or types on its candidate row
};

// How a message names a control and its kind: "Form1's Button Btn1", "Form1's popup menu pm".
QString controlHolder(const QString& formName, ControlKind kind, const QString& name);
// The kind's words in such a message: "Button", "popup menu".
QString controlWords(ControlKind kind);

// Whether the source declares the elements of a kind that share a name as one array.
bool declaredAsArray(ControlKind kind);
// The part of a name before "(": what the source declares for an array element.
QString baseOf(const QString& name);
// The subscript written between the parentheses that open at `paren`; -1 when none.
int subscriptOf(const QString& name, qsizetype paren);
// The procedure base of a control or menu-bar item: the name itself, or for an array
// element its part before "(" and a number (a control's ordinal, a menu item's position).
QString procedureBase(const QString& name, int number);

// The project as it would be after a change not made yet.
struct SourceDraft {
  QHash<const void*, QString> renamed;  // a DesignControl or a FormRec under a new name
  int menuForm = 0;                     // this form's menu bar as `menus` holds it
  std::optional<MenuStore> menus;
  int popupForm = 0, popupIndex = 0;    // this popup menu's items as `popup` holds them
  std::optional<PopupMenuData> popup;
  int candidateRow = -1;                // the editor's line of `menus` or `popup` being named
  QList<SourceObject> added;            // objects not made yet
};
// Every user object of the live forms.
QList<SourceObject> sourceObjects(const SourceDraft& draft = {});

// Why the object named `name` (any case) among `objects` cannot keep it: the end of the
// refusal ("by Form1's Button Btn1", "as a RapidQ keyword"); empty when nothing clashes.
// The objects the draft changed are the ones asked about, when there are such.
QString nameClash(const QList<SourceObject>& objects, const QString& name);
// Whether a control about to be made or pasted on form N could be called `name`.
bool newControlNameFree(int formNumber, ControlKind kind, const QString& name);
// Whether form N, being made, could be called `name` (its record's old name not counted).
bool newFormNameFree(int formNumber, const QString& name);

// Every object of the project whose name clashes or is no name the source can declare,
// one line each naming its first clash ("Form1's Button End: the name is already in use
// as a RapidQ keyword"); two objects that are each other's first clash share one line.
QStringList sourceNameClashes();

// Whether a picture's path can stand between the quotes of a $Resource line: the source
// has no escape, so a quote or a line break would end the line's string early, and another
// control character would go into the source raw.
bool quotablePath(const QString& path);
// What a refused picture path is told, and what a grid row holding one takes.
inline constexpr const char* kQuotablePath = "a path without a quote (\"), a line break or another control character";
// Whether a value written into the source as it stands is a number (the WinSock's
// WMessage): an optional sign and digits, or &H and hexadecimal digits, with nothing but
// blanks around it.
bool numberText(const QString& text);
// Whether a value written into the source as it stands (the WinSock's Family, Protocol
// and Type) is one of the constants the property list offers for the kind's property, in
// any letter case, with nothing but blanks around it.
bool offeredChoice(const QString& kind, const QString& property, const QString& text);
