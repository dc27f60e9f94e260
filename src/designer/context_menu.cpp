/*
 * Builds the program's one design context menu and sends each item either to the hook the main
 * window set in the design hooks or, for Copy, Cut, Paste, restacking and grid alignment, to the
 * active design window's own command. An item with neither does nothing. fitTo sets check and
 * enabled states for a selection key before the menu shows, and popupAt shows it through a
 * replaceable runner or modally.
 */
#include "designer/context_menu.h"

#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "project/project_state.h"

namespace {
// Built on first use; while it stays empty, popupAt falls back to exec.
DesignContextMenu::Runner& runner() {
  static DesignContextMenu::Runner r;
  return r;
}

DesignWindow* active() { return project().FormActivo.data(); }

// A hook when the main window set one, else the designer's own command.
void run(const std::function<void()>& hook, const std::function<void(DesignWindow&)>& own = {}) {
  if (hook) {
    hook();
  } else if (own) {
    // With no active design window the command is skipped.
    if (DesignWindow* w = active()) own(*w);
  }
}

// A control that passed another in the draw order changed the project.
void restacked(bool moved) {
  if (moved) markModified();
}
}  // namespace

DesignContextMenu& DesignContextMenu::instance() {
  // Allocated once and never deleted.
  static DesignContextMenu* menu = new DesignContextMenu;
  return *menu;
}

DesignContextMenu::DesignContextMenu() {
  const DesignHooks& h = designHooks();
  // Each item reads its hook when triggered, not when the menu is built.
  popCode = addAction(QStringLiteral("Code"), [&h] { run(h.showCode); });
  popPropiedades = addAction(QStringLiteral("Properties"), [&h] { run(h.properties); });
  popPropiedades->setCheckable(true);
  popDeclare = addAction(QStringLiteral("Public Declarations"), [&h] { run(h.publicDeclarations); });
  addSeparator();
  popCopy = addAction(QStringLiteral("Copy"), [&h] {
    run(h.copy, [](DesignWindow& w) {
      // Ctrl+C's key code and shift, so CopyObject's own key check passes as from the keyboard.
      qint16 k = 67, s = 2;
      w.CopyObject(k, s);
    });
  });
  popCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  popCut = addAction(QStringLiteral("Cut"), [&h] {
    run(h.cut, [](DesignWindow& w) {
      qint16 k = 88, s = 2;
      // DeletObject on Ctrl+X copies and then deletes, which is the cut.
      w.DeletObject(k, s);
    });
  });
  popCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
  popPaste = addAction(QStringLiteral("Paste"), [&h] {
    run(h.paste, [](DesignWindow& w) {
      qint16 k = 86, s = 2;
      w.PasteObject(k, s);
    });
  });
  popPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  addSeparator();
  mnuFrente = addAction(QStringLiteral("Bring to front"), [&h] {
    // The result says whether the selected control passed another in the draw order.
    run(h.bringToFront, [](DesignWindow& w) { restacked(w.bringToFront(w.ControlSel)); });
  });
  mnuFondo = addAction(QStringLiteral("Stay back"), [&h] {
    run(h.sendBack, [](DesignWindow& w) { restacked(w.sendToBack(w.ControlSel)); });
  });
  addSeparator();
  popGrid = addAction(QStringLiteral("Align to grid"), [&h] { run(h.alignGrid, [](DesignWindow& w) { w.aligngrid(); }); });
  addSeparator();
  popBloquear = addAction(QStringLiteral("Lock Objects"), [&h] { run(h.lock); });
  popBloquear->setCheckable(true);
  // The shortcuts are shown only; the keys themselves reach the design window.
  for (QAction* a : actions()) a->setShortcutContext(Qt::WidgetShortcut);
}

void DesignContextMenu::fitTo(const QString& k, bool propertiesPanelVisible) {
  popPropiedades->setChecked(propertiesPanelVisible);
  // Starting from all enabled keeps no disabled state from a previous key.
  for (QAction* a : {popCode, popCopy, popCut, popPaste}) a->setEnabled(true);
  const auto has = [&k](const char* word) { return k.contains(QLatin1String(word), Qt::CaseSensitive); };
  if (has("Dialog") || has("WinSock") || has("FileStream") || has("HtmlViewer")) {
    popCode->setEnabled(false);
  } else if (has("TransparentFrame")) {
    popCode->setEnabled(false);
    popCopy->setEnabled(false);
    popPaste->setEnabled(false);
  } else {
    popCode->setEnabled(true);
  }
}

void DesignContextMenu::popupAt(const QPoint& globalPos) {
  if (runner()) runner()(*this, globalPos);
  else exec(globalPos);
}

void DesignContextMenu::setRunner(Runner r) { runner() = std::move(r); }
