#pragma once

#include "menus/design_menu_bar.h"

class MenuEditor;
class PopupMenuEditor;

// The menu editor and the popup-menu editor as the workspace reaches them. Each has one
// instance at a time, bound to the design window current when it opened.

// Shows the menu editor on FormActivo; modal from the main toolbox, modeless from the
// floating one. An editor already open comes to the front.
void showMenuEditor(bool modal);
// Shows the popup-menu editor on the selected popup menu of FormActivo; an editor already
// open comes to the front with its list.
void showPopupMenuEditor();
// Unloading an editor that is not loaded does nothing.
void unloadMenuEditor();
void unloadPopupMenuEditor();
// The open editors, nullptr when closed.
MenuEditor* menuEditor();
PopupMenuEditor* popupMenuEditor();
