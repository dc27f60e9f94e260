#pragma once

class DesignWindow;

// The menu editor and the popup-menu editor as the workspace reaches them. Placeholders
// until the menu editors are built.

// Shows the menu editor on FormActivo; modal from the main toolbox, modeless from the
// floating one.
void showMenuEditor(bool modal);
// Shows the popup-menu editor on the selected popup menu of FormActivo.
void showPopupMenuEditor();
// Unloading an editor that is not loaded does nothing.
void unloadMenuEditor();
void unloadPopupMenuEditor();
// Builds the first menu of a design window from its form's menu store.
void ArmarMenuForm(DesignWindow& window);
