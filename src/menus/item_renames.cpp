/*
 * Moves stored event code from old item names to new ones in the project's EventCode map. The move
 * takes two passes so that swapped names work. Then, for menu-bar items only, each item that
 * carried non-empty code has its procedures-bar button replaced through the design hooks.
 */
#include "menus/item_renames.h"

#include "designer/design_hooks.h"
#include "project/event_vocabulary.h"
#include "project/project_state.h"

namespace {
struct MovedCode {
  QString key;
  QString text;
};
}  // namespace

void moveRenamedItemsCode(int formNumber, const QList<ItemRename>& renames, bool menuBarItems) {
  if (renames.isEmpty()) return;
  const DesignHooks& h = designHooks();
  // Closing the code window first lets it store its text before any key moves.
  if (h.closeCode) h.closeCode();
  CiStringMap& code = project().EventCode;
  QList<MovedCode> moved;
  QList<const ItemRename*> withCode;
  // Every old key goes before any new one is written: a new name may be another's old one.
  for (const ItemRename& r : renames) {
    bool hasCode = false;
    for (const events::EventInfo& e : events::allEvents()) {
      const QString suffix = events::suffixOf(e.code);
      const QString from = events::objectEventKey(formNumber, r.from, suffix);
      // Every known event is tried, and an event with no stored key is skipped.
      const std::optional<QString> text = code.get(from);
      if (!text) continue;
      code.remove(from);
      moved.append({events::objectEventKey(formNumber, r.to, suffix), *text});
      // A key holding empty text still moves, but it does not count as code for the button.
      hasCode = hasCode || !text->isEmpty();
    }
    if (hasCode) withCode.append(&r);
  }
  // Renames A→B and B→A remove both old keys before either is set, so the texts swap rather than
  // one overwriting the other.
  for (const MovedCode& m : moved) code.set(m.key, m.text);
  if (!menuBarItems) return;
  // Removing every old button before adding any new one keeps a swap from removing a button that
  // was just added.
  for (const ItemRename* r : withCode)
    if (h.removeProceduresButton) h.removeProceduresButton(formNumber, QStringLiteral("Item"), r->from);
  for (const ItemRename* r : withCode)
    if (h.addMenuItemButton) h.addMenuItemButton(r->to, formNumber);
}
