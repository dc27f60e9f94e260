#pragma once
#include <QMenu>
#include <functional>

class DesignWindow;

// The design surface's context menu: Code, Properties, Public Declarations, Copy, Cut,
// Paste, Bring to front, Stay back, Align to grid, Lock Objects. One for the program; the
// items run the main window's commands through the design hooks.
class DesignContextMenu : public QMenu {
  Q_OBJECT
 public:
  static DesignContextMenu& instance();

  QAction* popCode;
  QAction* popPropiedades;
  QAction* popDeclare;
  QAction* popCopy;
  QAction* popCut;
  QAction* popPaste;
  QAction* mnuFrente;
  QAction* mnuFondo;
  QAction* popGrid;
  QAction* popBloquear;

  // Check mark and enabled states for a selection key.
  void fitTo(const QString& selectionKey, bool propertiesPanelVisible);
  // Pops the menu up at a screen point. Tests replace how (nothing modal opens in a test).
  void popupAt(const QPoint& globalPos);
  using Runner = std::function<void(QMenu& menu, const QPoint& globalPos)>;
  static void setRunner(Runner runner);

 private:
  DesignContextMenu();
};
