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
    // Owned by the main window the design window sits in, so it outlives the design window.
    QWidget* owner = window->window() == window ? nullptr : window->window();
    editor = new Editor(*window, owner);
    // Ok, Cancel, Escape and the close box all finish the editor; the next opening makes a new one.
    Editor* self = editor;
    QObject::connect(self, &QDialog::finished, self, [&editor, self] {
      self->deleteLater();
      if (editor == self) editor = nullptr;
    });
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
