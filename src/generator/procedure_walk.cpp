/*
 * Collects, once per form, the event procedures that have stored code: the form's own, those of
 * each shown control, those of popup menus and their entries, and those of menu bar items. Code is
 * looked up in the project's EventCode under keys made of "form" and the form number with a dot,
 * then an object's event key, then the event name. walkForm fills a FormWalk in a fixed order:
 * form events, controls, popups, then the menu bar. walkLiveForms skips removed forms and gives
 * each further menu bar a name of its own.
 */
#include "generator/procedure_walk.h"

#include <QMenuBar>
#include <array>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "project/event_vocabulary.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

// The events a generated procedure can handle, in the order in which the procedures of
// one object follow each other; `form` and `control` say whose events they are.
struct GeneratorEvent {
  const char* name;
  const char* keyName;    // the name as it ends a key, in the case keys are compared in
  const char* signature;  // the heading after the base and "_"
  // Whether a form's procedures look this event up, and whether a control's do.
  bool form;
  bool control;
};

// The array order is the order of each object's procedures. Seven events are shared by forms and
// controls, four belong to controls only, and five to forms only.
constexpr std::array<GeneratorEvent, 16> kEvents = {{
    {"OnTimer", "ontimer", "OnTimer", false, true},
    {"OnClick", "onclick", "OnClick", true, true},
    {"OnClose", "onclose", "OnClose (Action As Integer)", true, false},
    {"OnChange", "onchange", "OnChange", false, true},
    {"OnEnter", "onenter", "OnEnter", false, true},
    {"OnDblClick", "ondblclick", "OnDblClick", false, true},
    {"OnHint", "onhint", "OnHint (Hint As String)", true, false},
    {"OnKeyDown", "onkeydown", "OnKeyDown (Key As Word, Shift As Integer)", true, true},
    {"OnKeyPress", "onkeypress", "OnKeyPress (Key As Byte)", true, true},
    {"OnKeyUp", "onkeyup", "OnKeyUp (Key As Word, Shift As Integer)", true, true},
    {"OnMouseDown", "onmousedown", "OnMouseDown (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)",
     true, true},
    {"OnMouseMove", "onmousemove", "OnMouseMove (X  As Integer, Y  As Integer, Shift  As Integer)", true, true},
    {"OnMouseUp", "onmouseup", "OnMouseUp (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)", true,
     true},
    {"OnPaint", "onpaint", "OnPaint", true, false},
    {"OnResize", "onresize", "OnResize", true, false},
    {"OnShow", "onshow", "OnShow", true, false},
}};

// Keys are compared without regard to case; built in small letters they are looked up as they stand.
QString formPrefix(int formNumber) { return QStringLiteral("form") + QString::number(formNumber) + QLatin1Char('.'); }

// The procedure stored under `key`, when its text is not empty.
std::optional<Procedure> stored(const QString& key, const QString& base, const char* event, const char* signature) {
  std::optional<QString> code = project().EventCode.get(key);
  // A missing key and an empty text both give no procedure, but text of blanks alone still counts.
  if (!code || code->isEmpty()) return std::nullopt;
  return Procedure{base, event, signature, std::move(*code)};
}

void walkControls(FormWalk& walk) {
  // One counter per kind, starting at zero. The first shown control of a kind that has procedures
  // gets ordinal 1.
  std::array<int, kControlKindCount> counters{};
  QString key = formPrefix(walk.number);
  const qsizetype formPart = key.size();
  for (DesignControl* c : walk.window->controls()) {
    // Hidden controls and file streams get no entry and take no ordinal. With the second button
    // hidden, the third button gets ordinal 2.
    if (c->isHidden() || c->kind() == K::FileStream) continue;
    WalkedControl w{c, c->kind(), c->index(), 0, c->tag(), {}};
    if (events::hasControlProcedures(w.kind)) {
      w.ordinal = ++counters[static_cast<int>(w.kind)];
      const QString base = procedureBase(w.tag, w.ordinal);
      // The key is rebuilt in place: cut back to the form part, then the control's lower-cased
      // event key and a dot, then each event name in turn, such as form1.<event key>.onclick.
      key.truncate(formPart);
      key += c->eventKey().toLower() + QLatin1Char('.');
      const qsizetype controlPart = key.size();
      for (const GeneratorEvent& e : kEvents) {
        // Form-only events such as OnClose or OnShow are never looked up for a control.
        if (!e.control) continue;
        key.truncate(controlPart);
        key += QLatin1StringView(e.keyName);
        if (auto p = stored(key, base, e.name, e.signature)) w.procedures.append(std::move(*p));
      }
    }
    walk.controls.append(std::move(w));
  }
}

void walkPopups(FormWalk& walk) {
  const DesignWindow& window = *walk.window;
  for (int k = 1; k <= window.ubound(K::PopUpMenu); ++k) {
    // A deleted popup menu takes its items with it.
    const DesignControl* popup = window.control(K::PopUpMenu, k);
    if (!popup) continue;
    // The OnPopUp procedure comes first, then the click procedures of that popup's items and
    // sub-items, in popupEntries order.
    if (auto p = popUpProcedure(walk.number, k, popup->tag())) walk.popupProcedures.append(std::move(*p));
    for (const PopupEntry& e : popupEntries(walk.number, k))
      if (auto p = clickProcedure(walk.number, e.name, e.name)) walk.popupProcedures.append(std::move(*p));
  }
}

void walkMenuBar(FormWalk& walk) {
  // With no shown menu bar, menuBar stays empty and no menu procedures are collected.
  if (!menuBarShown(walk.window)) return;
  walk.menuBar = QStringLiteral("MenuBar");
  const QList<MenuItemRec>& items = formMenus(walk.number).MenuItems;
  for (int m = 0; m < items.size(); ++m) {
    const QString& name = items[m].Name;
    if (name.isEmpty()) continue;
    // The base is the item name with its index m in MenuItems, the same base writeMenuBarCode
    // hooks up.
    if (auto p = clickProcedure(walk.number, name, procedureBase(name, m))) walk.menuProcedures.append(std::move(*p));
  }
}
}  // namespace

bool Procedure::blankOnly() const {
  // Only spaces count as blank. A tab or a line break makes the code count as real.
  for (QChar c : code)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

FormWalk walkForm(int formNumber) {
  FormWalk walk;
  walk.number = formNumber;
  walk.rec = formRecord(formNumber);
  // With no record, the walk carries only its number.
  if (!walk.rec) return walk;
  const ProjectState& s = project();
  // The window stays null when FormUsers has no entry for the form, or the entry is empty.
  if (formNumber < s.FormUsers.size()) walk.window = s.FormUsers[formNumber].data();

  const QString prefix = formPrefix(formNumber);
  // Form events are keyed straight after the form part, and their base is the form's name.
  for (const GeneratorEvent& e : kEvents)
    if (e.form)
      if (auto p = stored(prefix + QLatin1StringView(e.keyName), walk.rec->Name, e.name, e.signature))
        walk.formProcedures.append(std::move(*p));
  // Without a window, only the form's own procedures are collected.
  if (!walk.window) return walk;
  walkControls(walk);
  walkPopups(walk);
  walkMenuBar(walk);
  return walk;
}

QList<FormWalk> walkLiveForms() {
  QList<FormWalk> walks;
  bool menuBarNamed = false;
  for (int i = 1; i <= project().FormCount; ++i) {
    const FormRec* rec = formRecord(i);
    if (!rec || rec->Removed == 1) continue;
    FormWalk walk = walkForm(i);
    if (!walk.menuBar.isEmpty()) {
      // The first form with a menu bar keeps "MenuBar", and later ones add their form number.
      // Forms 1 and 3 with menu bars give MenuBar and MenuBar3.
      if (menuBarNamed) walk.menuBar += QString::number(i);
      menuBarNamed = true;
    }
    walks.append(std::move(walk));
  }
  return walks;
}

QList<PopupEntry> popupEntries(int formNumber, int popupIndex) {
  QList<PopupEntry> out;
  const auto& stores = project().PopupMenuStores;
  // An out-of-range form number or popup index, or an ItemsFlag of 1, gives an empty list.
  if (formNumber < 0 || formNumber >= stores.size()) return out;
  const QList<PopupMenuData>& popups = stores[formNumber];
  if (popupIndex < 1 || popupIndex >= popups.size() || popups[popupIndex].ItemsFlag == 1) return out;
  const QList<PopupItemRec>& items = popups[popupIndex].Items;
  // Element 0 of the items, and of each item's sub-items, holds nothing.
  for (qsizetype j = 1; j < items.size(); ++j) {
    const PopupItemRec& item = items[j];
    if (item.Name.isEmpty()) continue;
    out.append({item.Name, item.Caption, QString()});
    // Sub-items run from 1 to SubItemCount, capped at the last element present. A SubItemCount of
    // 5 with three stored elements (0 to 2) reads elements 1 and 2.
    const qsizetype last = std::min<qsizetype>(item.SubItemCount, item.SubItems.size() - 1);
    for (qsizetype s = 1; s <= last; ++s)
      if (!item.SubItems[s].Name.isEmpty()) out.append({item.SubItems[s].Name, item.SubItems[s].Caption, item.Name});
  }
  return out;
}

const MenuStore& formMenus(int formNumber) {
  // A static empty store is returned for out-of-range numbers, so the returned reference stays
  // valid.
  static const MenuStore kNone;
  const auto& stores = project().MenuStores;
  return formNumber >= 0 && formNumber < stores.size() ? stores[formNumber] : kNone;
}

bool menuBarShown(const DesignWindow* window) {
  // A form shows a menu bar only when it has a window and a menu bar widget, and that widget is
  // not hidden.
  return window && window->menuBarWidget() && !window->menuBarWidget()->isHidden();
}

std::optional<Procedure> clickProcedure(int formNumber, const QString& itemName, const QString& base) {
  // The item name goes into the key as it stands. The base only sets the procedure's name, and it
  // differs from the item name for menu bar items.
  return stored(formPrefix(formNumber) + itemName + QLatin1StringView(".OnClick"), base, "OnClick", "OnClick");
}

std::optional<Procedure> popUpProcedure(int formNumber, int popupIndex, const QString& tag) {
  // The popup's own event key, under which the code window files its OnPopUp code.
  return stored(formPrefix(formNumber) + eventKey(K::PopUpMenu, popupIndex) + QLatin1StringView(".OnPopUp"), tag,
                "OnPopUp", "OnPopUp");
}
