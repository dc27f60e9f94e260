#pragma once

class DesignWindow;

// Builds the menu bar of a design window from its own form's menu store: the first menu
// on the window's mnuBar and ItemMnuBar, every later menu as a menu of the same bar. Each
// item's action carries the item's position in the store and, when chosen, opens the code
// window on that item. Titles show their access keys without taking Alt+letter from the
// main window. A store without titles leaves the window without a menu bar.
void ArmarMenuForm(DesignWindow& window);

// Empties the form's menu store and takes the window's menu bar down.
void BorrarMenus(DesignWindow& window);
