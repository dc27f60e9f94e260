#include "menus/menu_editors.h"

#include <QPointer>

#include "designer/design_window.h"
#include "menus/menu_editor.h"
#include "menus/popup_menu_editor.h"
#include "project/project_state.h"

namespace {

QPointer<MenuEditor> gMenuEditor;
QPointer<PopupMenuEditor> gPopupEditor;

template <typename Editor>
void showEditor(QPointer<Editor>& editor, bool modal) {
  if (!editor) {
    DesignWindow* window = project().FormActivo.data();
    if (!window) return;
    editor = new Editor(*window, window->window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) editor->setWindowModality(Qt::ApplicationModal);
  }
  editor->show();
  editor->raise();
  editor->activateWindow();
}

}  // namespace

void showMenuEditor(bool modal) { showEditor(gMenuEditor, modal); }
void showPopupMenuEditor() { showEditor(gPopupEditor, false); }
void unloadMenuEditor() { delete gMenuEditor.data(); }
void unloadPopupMenuEditor() { delete gPopupEditor.data(); }
MenuEditor* menuEditor() { return gMenuEditor; }
PopupMenuEditor* popupMenuEditor() { return gPopupEditor; }
