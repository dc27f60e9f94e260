#pragma once
#include <QString>
#include <functional>

class DesignWindow;

// What the design windows ask of the main window, the container and the code window.
// The workspace fills these in at start-up; a hook left empty does nothing, so a design
// window also works on its own (tests, tools).
struct DesignHooks {
  // F5 on the design window: the main window's Compile and Run.
  std::function<void()> compile;
  // The toolbar's Copy and Paste buttons.
  std::function<void(bool enabled)> setCopyPasteEnabled;
  // The toolboxes' TransparentFrame tools.
  std::function<void(bool enabled)> setTransparentFrameToolEnabled;
  // The current window's armed kind (Objeto) changed: the toolboxes show it.
  std::function<void()> toolChanged;
  // The container's FrmActResize flag, and fitting the container around a design window
  // whose size came close to the container's.
  std::function<void(int value)> setFrmActResize;
  std::function<void(DesignWindow& window)> fitContainer;
  // Whether the properties panel is shown (the context menu's check mark, the grid refresh
  // at the end of a drag). Unset: shown.
  std::function<bool()> propertiesPanelVisible;
  // Shows the code window on the current selection of FormActivo.
  std::function<void()> showCode;
  // The procedures bar of form N (code editing). An object read from a form file with code
  // gets its button: `item` empty, `tag` "Form" & N, kind & index or "PopupMnu" & n.
  std::function<void(const QString& item, const QString& toolTip, const QString& tag, int formNumber)>
      addProceduresButton;
  // A menu-bar item read with code gets its button.
  std::function<void(const QString& itemName, int formNumber)> addMenuItemButton;
  // The menu bar of a design window built from its own form's menu store (a form read
  // from its file).
  std::function<void(DesignWindow& window)> buildMenuBar;
  // A deleted control's button goes: `tag` its event key (Button3, Images2 ...), or "Item"
  // with `itemName` for one of its popup-menu items.
  std::function<void(int formNumber, const QString& tag, const QString& itemName)> removeProceduresButton;
  // The open code window stores its text, as its Ok would, and closes: items renamed in a
  // menu editor take their code along, which a window still open on an old name would
  // otherwise write back under that name, where no item has it. False, the window left
  // open, when it refused its text.
  std::function<bool()> closeCode;

  // Context-menu commands that the main window owns. Unset: the designer's own
  // behaviour where it has one (copy, cut, paste, front, back, align), else nothing.
  std::function<void()> properties;          // toggles the properties panel
  std::function<void()> publicDeclarations;  // shows the declarations window
  std::function<void()> copy;
  std::function<void()> cut;
  std::function<void()> paste;
  std::function<void()> bringToFront;
  std::function<void()> sendBack;
  std::function<void()> alignGrid;
  std::function<void()> lock;  // the lock toggle
};

DesignHooks& designHooks();
// Back to no hooks (tests).
void resetDesignHooks();
