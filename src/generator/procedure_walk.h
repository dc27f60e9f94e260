#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "designer/source_names.h"
#include "project/control_kinds.h"
#include "project/menu_store.h"

class DesignControl;
class DesignWindow;
struct FormRec;

// One event procedure that has code. Its name, base + "_" + event, is what the forward
// declaration, the body and the hook-up all use; its heading ends in `signature`, which
// adds the parameter list for the events that have one.
struct Procedure {
  QString base;  // Form1Btn2
  const char* event = "";
  const char* signature = "";
  QString code;  // as stored
  QString name() const { return base + QLatin1Char('_') + QLatin1StringView(event); }
  // Code of blanks alone still makes a procedure, but a control's event is not hooked to it.
  bool blankOnly() const;
};

// A placed control as every pass of one form sees it.
struct WalkedControl {
  DesignControl* control = nullptr;
  ControlKind kind{};
  int index = 0;    // its index for life: its records and its code are found by it
  int ordinal = 0;  // its rank among the shown controls of its kind; names array procedures
  QString tag;      // its user name
  QList<Procedure> procedures;
};

// One form of the project, walked once: its procedures and the controls that get code.
struct FormWalk {
  int number = 0;
  const FormRec* rec = nullptr;
  DesignWindow* window = nullptr;  // nullptr when the form has no design window
  QList<Procedure> formProcedures;
  // Shown controls in the window's order, popup menus included, file streams left out.
  QList<WalkedControl> controls;
  QList<Procedure> popupProcedures;
  QList<Procedure> menuProcedures;
  // The name of the form's menu bar object; empty when the form shows no menu bar.
  QString menuBar;
};

FormWalk walkForm(int formNumber);
// Walks the live forms in form order. Their menu bars get names of their own: the first
// is MenuBar, each further one MenuBar and its form number.
QList<FormWalk> walkLiveForms();

// A named item or sub-item of a popup menu; `parent` is the item above a sub-item.
struct PopupEntry {
  QString name;
  QString caption;
  QString parent;  // empty for an item
};
// The named items of popup k of a form, each followed by its named sub-items. An item
// without a name leaves out its sub-items too; a list the popup editor left empty has none.
QList<PopupEntry> popupEntries(int formNumber, int popupIndex);
// The menu bar of a form as the menu editor stored it; an empty store when there is none.
const MenuStore& formMenus(int formNumber);
// Whether the form shows a designed menu bar.
bool menuBarShown(const DesignWindow* window);

// The click procedure of a menu, popup or sub-item, when it has code.
std::optional<Procedure> clickProcedure(int formNumber, const QString& itemName, const QString& base);
// A popup menu's OnPopUp procedure, when it has code.
std::optional<Procedure> popUpProcedure(int formNumber, int popupIndex, const QString& tag);
