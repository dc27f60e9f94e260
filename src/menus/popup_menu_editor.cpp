/*
 * Specializes the list editor for one popup-menu control of the design window, found by kind and
 * by the window's IndexObjet at opening. It keeps the popup's index and tag, so when the window
 * rebuilds its controls a lost pointer can be rebound to the control at the same index with the
 * same tag. Ok fills the popup's store entry, exchanges item names and moves renamed items' code.
 * The Subroutines button opens the code window for the named item by setting PendingEvent and
 * calling the showCode hook.
 */
#include "menus/popup_menu_editor.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "formfile/read_back.h"
#include "menus/item_renames.h"
#include "platform/dialogs.h"
#include "project/project_state.h"

PopupMenuEditor::PopupMenuEditor(DesignWindow& window, QWidget* parent)
    : MenuListEditor(QStringLiteral("PopUpMenu Edit"), window, parent),
      popup_(window.control(ControlKind::PopUpMenu, window.IndexObjet)),
      index_(window.IndexObjet) {
  // The name box is narrowed to make room for Subroutines beside it.
  place(Texto(1), 120, 1080, 3255, 315);
  subroutines_ = new QPushButton(QStringLiteral("Subroutines"), this);
  place(subroutines_, 3360, 1080, 1095, 325);
  // As with the base buttons, Enter in a box must not press this one.
  subroutines_->setAutoDefault(false);
  tint(subroutines_, QColor(255, 255, 192));
  setTabOrder(Command1(ExampleCmd), subroutines_);
  // Any mouse button opens the code; the keyboard does not.
  subroutines_->installEventFilter(this);

  if (popup_) popupName_ = popup_->tag();
  // A menu edit makes the controls anew: the popup is the one at its index with its name.
  connect(&window, &DesignWindow::controlsRebuilt, this, [this] {
    DesignControl* rebuilt = window_ ? window_->control(ControlKind::PopUpMenu, index_) : nullptr;
    // The pointer is rebound only when it is null and the tag matches, so a different popup that
    // now sits at the same index is not taken.
    if (!popup_ && rebuilt && rebuilt->tag() == popupName_) popup_ = rebuilt;
  });

  const PopupMenuData* entry = popup_ ? &popupStore(window.number(), index_) : nullptr;
  // Without the popup or its items, two empty lines are listed.
  if (entry && entry->hasItems()) listLines(popupEntryLines(*entry));
  else listLines({QString(), QString()});
}

QStringList PopupMenuEditor::storedNames() const {
  return window_ && popup_ ? popupEntryNames(popupStore(window_->number(), index_)) : QStringList{};
}

void PopupMenuEditor::Ok() {
  // Without a window or popup, nothing is stored and Ok still accepts, closing the editor.
  if (window_ && popup_ && !listStorable()) return;
  if (window_ && popup_) {
    PopupMenuData& entry = popupStore(window_->number(), index_);
    const QStringList namesBefore = popupEntryNames(entry);
    const QStringList linesBefore = popupEntryLines(entry);
    fillPopupEntry(entry, lines());
    exchangeItemNames(namesBefore, popupEntryNames(entry));
    moveRenamedItemsCode(window_->number(), renames(), false);
    // Ok on the items the popup has already is no change.
    if (popupEntryLines(entry) != linesBefore || !renames().isEmpty()) markModified();
  }
  accept();
}

void PopupMenuEditor::Example() {
  static constexpr ExampleLine kLines[] = {
      {"&Copy    (", "ppmCopy)"},         {"&Cut    (", "ppmCut)"},         {"&Paste    (", "ppmPaste)"},
      {"-    (", "ppmsep1)"},             {"&Select All    (", "ppmSelectAll)"}, {"-    (", "ppmsep2)"},
      {"&SubItems    (", "ppmSubItems)"}, {"...&SubItem1    (", "SubItem1)"}, {"...&SubItem2    (", "SubItem2)"}};
  appendExample(kLines);
}

void PopupMenuEditor::btns_MouseDown(int) {
  if (!window_) return;
  // An item's code is kept under its name: without one it would have nowhere to go.
  if (Texto(1)->text().trimmed().isEmpty()) {
    Dialogs::instance().message(QStringLiteral("Give the item a name in the Name box first: its code is kept under its name."),
                                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    Texto(1)->setFocus();
    return;
  }
  // Nor under a control's key, where the code window would show the control's code.
  if (refuseFaultyName(Texto(1)->text())) {
    Texto(1)->setFocus();
    return;
  }
  // Example: form 3 and item ppmCopy give "Form3.ppmCopy". The showCode hook may be absent, and
  // then nothing opens.
  project().PendingEvent = QStringLiteral("Form") + QString::number(window_->number()) + QLatin1Char('.') + Texto(1)->text();
  if (designHooks().showCode) designHooks().showCode();
}

bool PopupMenuEditor::eventFilter(QObject* watched, QEvent* event) {
  // A press with any mouse button is handled, and the event still passes on, so the button behaves
  // as usual.
  if (watched == subroutines_ && event->type() == QEvent::MouseButtonPress) btns_MouseDown(0);
  return MenuListEditor::eventFilter(watched, event);
}

void PopupMenuEditor::draftStore(SourceDraft& draft, const QStringList& lines) const {
  draft.popupForm = window_ ? window_->number() : 0;
  // The index places the drafted entry on this popup among the form's popups.
  draft.popupIndex = index_;
  draft.popup.emplace();
  fillPopupEntry(*draft.popup, lines);
}

formfile::CaptionOf PopupMenuEditor::captionOf(bool sub) const {
  return sub ? formfile::CaptionOf::PopupSubItem : formfile::CaptionOf::PopupItem;
}
