#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "project/control_kinds.h"
#include "project/menu_store.h"

// The words of event procedures that the code window, the procedures bar, the form files
// and the generator share: the events with their codes, which events each kind of object
// offers, and the keys under which procedure texts and remembered events are kept.
namespace events {

struct EventInfo {
  int code;
  const char* name;   // "OnKeyDown"
  const char* shown;  // the Events list's text, parameters included
};

// Not an event: the code of the one entry the code window shows for a popup-menu item.
inline constexpr int kPopupItemCode = 1050;

// The seventeen events in code order (10, 20, ... 170).
const QList<EventInfo>& allEvents();
const EventInfo* byCode(int code);
// Exact name ("OnClick"), nullptr for any other text.
const EventInfo* byName(const QString& name);
// "." & name ("" for an unknown code).
QString suffixOf(int code);

// The events a code window offers for one kind of object, in list order.
struct KindEvents {
  QList<int> codes;
  int opening = 0;             // the event opened when none is remembered
  bool alwaysOpening = false;  // a timer and a popup menu ignore what is remembered
};
// `kind` is compared in lower case, whole word ("form", "button", "images", "menu" ...);
// nullopt for a kind without events (dialogs, file stream, socket ...).
std::optional<KindEvents> kindEvents(const QString& kind);
// The form's and each control kind's list (empty for a kind without events).
QList<int> formEvents();
QList<int> controlEvents(ControlKind kind);
// Whether a kind's controls have event procedures of their own in the generated source:
// each such control is numbered among the shown controls of its kind, and an array
// element's procedures are named by that number. A popup menu's procedures are its items'.
bool hasControlProcedures(ControlKind kind);
// The Events list's texts and codes joined by "#", each entry ending with "#".
QString shownTexts(const QList<int>& codes);
QString codesText(const QList<int>& codes);

// What a procedures-bar tag stands for: the first kind word found in the lower-cased tag
// wins ("optionbutton" before "button", "richtextbox" before "textbox", "image" also
// covers "images"); "item" is an item of the design menu bar.
enum class TagObject { None, Form, MenuItem, Control };
struct TagKind {
  TagObject object = TagObject::None;
  std::optional<ControlKind> kind;  // for a control
  QList<int> codes;                 // the events offered, empty for None
};
TagKind kindOfTag(const QString& tag);

// The kind of the object the code window opens on, from the design window's selection
// key. A menu-bar item (only while the menu bar shows) is "menu"; a key containing "Form"
// is the form; otherwise the key without its digits, accepted when the data file has a
// "[" kind "]" header for it (any case).
struct RecognisedKind {
  QString kind;      // "menu", "Form", "Button" ...
  bool accepted = false;
  QString menuItem;  // the menu item's name for "menu"
};
RecognisedKind recogniseKind(const QString& selectedName, bool menuBarShown, const QList<MenuItemRec>& menuItems,
                             const QStringList& propDefLines);
// True when a line of the property definitions is a header whose kind, the text between
// "[" and the first "]", equals `kind` without regard to case.
bool hasKindHeader(const QString& kind, const QStringList& propDefLines);

// Keys of EventCode, compared without regard to case.
QString formPrefix(int formNumber);                              // "Form1"
QString formEventKey(int formNumber, const QString& suffix);     // "Form1.OnShow"
QString objectEventKey(int formNumber, const QString& objectKey, const QString& suffix);  // "Form1.Button3.OnClick"
QString popupOnPopUpKey(int formNumber, int popupIndex);         // "Form1.PopUpMnu2.OnPopUp"

// IniEvents.ini: where the last event of an object is remembered.
inline const QString kEventsSection = QStringLiteral("Events");
inline const QString kEventsIndexSection = QStringLiteral("EventsIndex");
QString rememberedKey(int formNumber);                            // "Form1"
QString rememberedKey(int formNumber, const QString& objectKey);  // "Form1.Button3"

}  // namespace events
