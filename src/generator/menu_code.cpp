// The property code of a form's menu bar and of its popup menus.
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "generator/generation.h"
#include "generator/procedure_walk.h"
#include "generator/property_code.h"
#include "project/project_state.h"

// Writes the menu bar's parent and its list of top menus, then each named top menu's caption
// followed by its items, their captions and their click hook-ups.
void writeMenuBarCode(Generation& g, const FormWalk& walk) {
  SourceBuilder& out = g.out;
  const MenuStore& store = formMenus(walk.number);
  out.line(walk.menuBar, ".Parent = ", walk.rec->Name);
  QStringList menus;
  // Element 0 of MenuTops holds no menu, so both loops start at 1. Top menus without a name are
  // left out of the AddItems list and get no lines of their own.
  for (qsizetype j = 1; j < store.MenuTops.size(); ++j)
    if (!store.MenuTops[j].Name.isEmpty()) menus << store.MenuTops[j].Name;
  if (!menus.isEmpty()) out.line(walk.menuBar, ".AddItems  ", menus.join(QLatin1String(", ")));
  out.blank();
  for (qsizetype j = 1; j < store.MenuTops.size(); ++j) {
    const QString& menu = store.MenuTops[j].Name;
    if (menu.isEmpty()) continue;
    out.line(menu, ".Caption = ", out.text(menu, "Caption", store.MenuTops[j].Caption));
    // Items are kept in one flat list, and an item belongs to top menu j when its Parent equals j.
    // Each top menu therefore scans the whole list, and its items keep their stored order.
    for (int k = 0; k < store.MenuItems.size(); ++k) {
      const MenuItemRec& item = store.MenuItems[k];
      if (item.Name.isEmpty() || item.Parent != j) continue;
      out.line(menu, ".AddItems ", item.Name);
      // The menu editor marks an item's level with three dots in front of its caption.
      const bool dotted = item.Caption.startsWith(QLatin1String("..."));
      // A stored caption "...Save" is written as "Save". Only three characters are cut, so
      // "......Save" is written as "...Save".
      out.line(item.Name, ".Caption = ", out.text(item.Name, "Caption", dotted ? item.Caption.mid(3) : item.Caption));
      // The base is the item name with its position k in MenuItems, the same base walkMenuBar
      // gives the item. The hook-up therefore names the procedure that was declared.
      if (auto p = clickProcedure(walk.number, item.Name, procedureBase(item.Name, k)))
        out.line(item.Name, ".OnClick = ", p->name());
    }
    out.blank();
  }
}

namespace {
// Whether the program declares a form or a control of that name.
bool declaredObject(Generation& g, const QString& name) {
  // The set is filled from every form that is not removed and every control of its design window.
  // While it stays empty, each call scans the project again.
  if (g.objectNames.isEmpty()) {
    const ProjectState& s = project();
    for (int i = 1; i <= s.FormCount; ++i) {
      const FormRec* rec = formRecord(i);
      if (!rec || rec->Removed == 1) continue;
      g.objectNames.insert(rec->Name.toCaseFolded());
      if (i < s.FormUsers.size() && s.FormUsers[i])
        for (const DesignControl* c : s.FormUsers[i]->controls()) g.objectNames.insert(c->tag().toCaseFolded());
    }
  }
  // Names are compared case-folded, so "button1" matches a control tagged "Button1".
  return g.objectNames.contains(name.toCaseFolded());
}
}  // namespace

void writePopupCode(Generation& g, const FormWalk& walk, const WalkedControl& popup) {
  SourceBuilder& out = g.out;
  const QString& t = popup.tag;
  const QList<PopupMenuProps>& props = walk.rec->PopupMenus;
  // A popup with no properties record still gets its OnPopUp hook and its entries.
  if (popup.index < props.size()) {
    const PopupMenuProps& p = props[popup.index];
    // The object it pops up on may have been deleted since, or its form removed.
    if (!p.Parent.isEmpty()) out.line(declaredObject(g, p.Parent) ? p.Parent : walk.rec->Name, ".PopUpMenu = ", t);
    out.line(t, ".Alignment = ", p.Alignment);
    out.line(t, ".AutoPopUp = ", p.AutoPopup);
  }
  if (auto p = popUpProcedure(walk.number, popup.index, t)) out.line(t, ".OnPopUp = ", p->name());
  for (const PopupEntry& e : popupEntries(walk.number, popup.index)) {
    // A sub-item is added to its parent item, and an item is added to the popup itself.
    out.line(e.parent.isEmpty() ? t : e.parent, ".AddItems ", e.name);
    out.line(e.name, ".Caption = ", out.text(e.name, "Caption", e.caption));
    if (auto p = clickProcedure(walk.number, e.name, e.name)) out.line(e.name, ".OnClick = ", p->name());
  }
}
