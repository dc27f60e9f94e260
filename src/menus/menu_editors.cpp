#include "menus/menu_editors.h"

void showMenuEditor(bool) {}
void showPopupMenuEditor() {}
void unloadMenuEditor() {}
void unloadPopupMenuEditor() {}
void ArmarMenuForm(DesignWindow&) {}
