// What a press, a key or a click on one of the proxies does on the design surface.
#include <QListWidget>

#include "designer/context_menu.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "platform/cursor_service.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

// Which kinds switch the toolbar's Copy and Paste buttons when pressed.
enum class CopyPaste { Enable, Disable, Keep };
CopyPaste copyPasteOnPress(K kind) {
  switch (kind) {
    case K::Time:
    case K::TransparentFrame: return CopyPaste::Disable;
    case K::PopUpMenu:
    case K::HtmlViewer: return CopyPaste::Keep;
    default: return CopyPaste::Enable;
  }
}

// How a right press on a text kind keeps the pressed control from repainting around the
// context menu: briefly disabled before it opens, or disabled while it is open.
enum class MenuGuard { None, Brief, WhileOpen };
MenuGuard menuGuardOf(K kind) {
  switch (kind) {
    case K::RichTextBox:
    case K::HtmlViewer: return MenuGuard::Brief;
    case K::TextBox:
    case K::ListBox: return MenuGuard::WhileOpen;
    default: return MenuGuard::None;
  }
}

void suspend(DesignControl* control, bool off) {
  if (off) {
    control->setUpdatesEnabled(false);
    control->setEnabled(false);
  } else {
    control->setUpdatesEnabled(true);
    control->setEnabled(true);
  }
}
}  // namespace

void DesignWindow::retargetOrHide(DesignControl* control, bool showHandles) {
  // The handles and the clipboard's control always follow the selection.
  if (showHandles && control) {
    handleTarget_ = control;
    dragControl_ = control;
    dragRect_.SetRectToCtrl(*control);
    ShowHandles(true);
  } else {
    ShowHandles(false);
    handleTarget_ = nullptr;
    dragControl_ = nullptr;
  }
}

void DesignWindow::selectControl(DesignControl* control) {
  NameObjet = control->selectionKey();
  IndexObjet = static_cast<qint16>(control->index());
  ControlSel = control;
}

void DesignWindow::selectObject(DesignControl* control, bool showHandles) {
  if (dragState_ != 0) DragEnd();
  if (control) {
    selectControl(control);
  } else {
    NameObjet = QStringLiteral("Form");
    ControlSel = nullptr;
  }
  retargetOrHide(control, showHandles);
}

void DesignWindow::controlMouseDown(DesignControl* control, int button, int shift, double x, double y) {
  if (!control || dragState_ != 0) return;
  const K kind = control->kind();
  // With a kind chosen, a press on an image creates over it.
  if (kind == K::Image && kindFromObjeto(Objeto)) {
    ShowHandles(false);
    Form_MouseDown(button, shift, x + control->left(), y + control->top());
    return;
  }
  const DesignHooks& h = designHooks();
  const CopyPaste cp = copyPasteOnPress(kind);
  if (cp != CopyPaste::Keep && h.setCopyPasteEnabled) h.setCopyPasteEnabled(cp == CopyPaste::Enable);
  if (kind == K::CheckBox) project().CheckValueByCode = 0;
  if (kind == K::OptionButton) project().OptionValueByCode = 0;
  selectControl(control);

  if (button == 1 && m_bDesignMode) {
    BeginDrag(control);
  } else if (button == 2) {
    retargetOrHide(control, m_bDesignMode);
    // The menu takes the release, so the grid shows the pressed control now: its
    // Properties and Code then speak of the control the handles stand around.
    showSelectionInGrid();
    const MenuGuard guard = menuGuardOf(kind);
    if (guard != MenuGuard::None) suspend(control, true);
    if (guard == MenuGuard::Brief) suspend(control, false);
    // Cut in the menu removes the control whose press this is; it stays until the press is over.
    menuFrom_ = control;
    ShowContextMenu();
    menuFrom_ = nullptr;
    if (guard == MenuGuard::WhileOpen) suspend(control, false);
  } else {
    // Selected without a drag: no handles are left around another control.
    retargetOrHide(control, false);
  }
  // A design-time click changes no value on the proxy (the click handlers see to it).
  if (button == 1) designClick(control);
}

void DesignWindow::designClick(DesignControl* control) {
  switch (control->kind()) {
    case K::CheckBox: CheckBox_Click(control->index()); break;
    case K::OptionButton: OptionButton_Click(control->index()); break;
    case K::ListBox: ListBox_Click(control->index()); break;
    default: break;
  }
}

void DesignWindow::ShowContextMenu() {
  const auto& panel = designHooks().propertiesPanelVisible;
  DesignContextMenu& menu = DesignContextMenu::instance();
  menu.fitTo(NameObjet, !panel || panel());
  menu.popupAt(CursorService::pos());
}

// A design click never changes a check mark: the record holds the state that the grid,
// the form file and the generated source all read, and the proxy goes on showing it.
void DesignWindow::showRecordedCheck(ControlKind kind, int index) {
  DesignControl* c = control(kind, index);
  FormRec* rec = formRecord(number());
  const QList<ControlRec>* list = rec ? controlRecs(*rec, kind) : nullptr;
  if (c && list && index >= 0 && index < list->size()) c->setValue((*list)[index].Checked != 0);
}

void DesignWindow::CheckBox_Click(int index) {
  if (project().CheckValueByCode == 0) showRecordedCheck(K::CheckBox, index);
}

void DesignWindow::OptionButton_Click(int index) {
  if (project().OptionValueByCode == 0) showRecordedCheck(K::OptionButton, index);
}

void DesignWindow::ListBox_Click(int index) {
  // A design-time click leaves no item selected.
  if (DesignControl* c = control(K::ListBox, index))
    if (auto* list = qobject_cast<QListWidget*>(c->inner())) list->clearSelection();
}
