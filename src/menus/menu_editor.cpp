/*
 * Implements the menu-bar editor on top of the shared list editor. The constructor lists the
 * window's menu store, or two empty lines when the window's bar is hidden. Ok checks the list,
 * clears the window's menus and refills the store from the lines. It then writes the form's
 * temporary copy and reads it back. On success it moves renamed items' code and rebuilds the bar;
 * on failure it puts the earlier store back. The draft and caption hooks let the base class check
 * names and captions against the store as Ok would fill it.
 */
#include "menus/menu_editor.h"

#include <QMenuBar>

#include "designer/design_window.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "formfile/form_snapshot.h"
#include "formfile/read_back.h"
#include "menus/design_menu_bar.h"
#include "menus/item_renames.h"
#include "platform/dialogs.h"
#include "project/project_state.h"

MenuEditor::MenuEditor(DesignWindow& window, QWidget* parent)
    : MenuListEditor(QStringLiteral("Menu Edit"), window, parent) {
  // The store is listed only while the window shows its bar, as the bar is what the user sees.
  if (window.menuBarWidget()->isHidden()) listLines({QString(), QString()});
  else listLines(menuStoreLines(menuStore(window.number())));
}

QStringList MenuEditor::storedNames() const {
  return window_ ? menuStoreNames(menuStore(window_->number())) : QStringList{};
}

void MenuEditor::Ok() {
  // The check runs only while the window exists, so a removed form still reaches the warning below
  // instead of leaving the editor silently open.
  if (window_ && !listStorable()) return;
  ProjectState& s = project();
  // Ocupado stays raised for the whole store and is lowered just before accept.
  s.Ocupado = 1;
  hide();
  if (DesignWindow* window = window_.data()) {
    const QStringList list = lines();
    // Two empty lines are what the constructor lists for a window without a shown bar, so they
    // count as no menus, like an empty list. The store then stays emptied by BorrarMenus.
    const bool noMenus = list.isEmpty() || (list.size() == 2 && list[0].isEmpty() && list[1].isEmpty());
    const int n = window->number();
    // What the window had, put back when its copy cannot be written or read back whole.
    const MenuStore before = menuStore(n);
    const QStringList namesBefore = menuStoreNames(before);
    const bool barShown = !window->menuBarWidget()->isHidden();
    BorrarMenus(*window);
    if (!noMenus) fillMenuStore(menuStore(n), list);
    QString error;
    // The read back runs only if the write succeeded; either failure leaves its reason in error
    // for the warning.
    if (GuardarFormTemp(n, &error) && LeerFormTemp(n, &error)) {
      moveRenamedItemsCode(n, renames(), true);
      if (!noMenus) {
        ArmarMenuForm(*window);
        focusTarget();
      }
      // Ok on the menu the form has already is no change.
      if (menuStoreLines(menuStore(n)) != menuStoreLines(before) || !renames().isEmpty()) markModified();
    } else {
      menuStore(n) = before;
      if (barShown) ArmarMenuForm(*window);
      Dialogs::instance().message(QStringLiteral("The menu was not changed. ") + error, Dialogs::Buttons::Ok,
                                  Dialogs::Icon::Warning);
    }
    // Runs on both outcomes. After a restore, the store's names equal namesBefore again.
    exchangeItemNames(namesBefore, menuStoreNames(menuStore(n)));
  } else {
    Dialogs::instance().message(QStringLiteral("The form of this menu has been removed; the menu was not stored."),
                                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  }
  s.Ocupado = 0;
  accept();
}

void MenuEditor::Example() {
  static constexpr ExampleLine kLines[] = {
      {"&File    (", "mnuFile)"},       {"...&New    (", "mnuNew)"},       {"...&Open    (", "mnuOpen)"},
      {"...&Save    (", "mnuSave)"},    {"...Save &As    (", "mnuSaveAs)"}, {"...-    (", "sep1)"},
      {"...&Exit    (", "mnuExit)"},    {"&Edit    (", "mnuEdit)"},       {"...&Copy    (", "mnuCopy)"},
      {"...&Cut    (", "mnuCut)"},      {"...&Paste    (", "mnuPaste)"},   {"...-    (", "sep2)"},
      {"...&Select All    (", "mnuSelectAll)"}};
  appendExample(kLines);
}

void MenuEditor::draftStore(SourceDraft& draft, const QStringList& lines) const {
  // 0 stands in when the window is gone.
  draft.menuForm = window_ ? window_->number() : 0;
  draft.menus.emplace();
  fillMenuStore(*draft.menus, lines);
}

formfile::CaptionOf MenuEditor::captionOf(bool sub) const {
  return sub ? formfile::CaptionOf::MenuItem : formfile::CaptionOf::MenuTitle;
}
