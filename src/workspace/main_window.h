#pragma once
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "workspace/main_menus.h"

class DesignWindow;
class FormsBar;
class ObjectBar;
class PropertyGridPanel;
class QLabel;
class QListWidget;
class QMdiArea;
class QTimer;
class QToolButton;
class QVBoxLayout;
class SplashWindow;

// The program's frame (MDIForm1): menus, toolbar, main toolbox, the document area with
// the container window and the floating toolbox, the procedures bars along the bottom
// and the properties panel on the right. One instance; the workspace reaches it through
// MainWindow::instance().
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();
  ~MainWindow() override;
  static MainWindow* instance();

  // ---- start-up and shut-down ----
  // The one-shot timer that runs the deferred start-up (100 ms, armed by the load handler).
  QTimer* Time() const { return time_; }
  void Time_Timer();
  // The deferred start-up behind the splash window; the timer's tick runs it.
  void InicioDiferido();
  bool startupDone() const { return startupDone_; }
  // Exit: closes the main window, which asks about unsaved work first.
  void mnuExit_Click();
  // A word on the status line for a few seconds.
  void showStatusMessage(const QString& text);
  // The close request: true when the close may go on.
  bool MDIForm_QueryUnload();

  // ---- parts of the window ----
  QMdiArea* mdiArea() const { return mdi_; }
  MainMenus& menus() { return menus_; }
  QWidget* Picture1() const { return picture1_; }
  // Where the property grid panel sits inside Picture1.
  QWidget* gridHost() const { return gridHost_; }
  FormsBar* formsBar() const { return formsBar_; }
  QListWidget* ListaFrms() const;
  PropertyGridPanel* gridPanel() const { return grid_; }
  QWidget* proceduresArea() const { return barsArea_; }
  QToolButton* BtnMenu(int index) const { return btnMenu_.value(index); }
  QToolButton* BtnObjet(int index) const { return btnObjet_.value(index); }
  int btnMenuCount() const { return static_cast<int>(btnMenu_.size()); }
  int btnObjetCount() const { return static_cast<int>(btnObjet_.size()); }
  // The floating toolbox; created on first use when `create`.
  ObjectBar* objectBar(bool create = false);
  QString untitledCaption() const;

  // ---- menu-open handlers ----
  void mnuFile_Click();
  void mnuView_Click();
  void mnuProject_Click();

  // ---- commands ----
  void mnuCopy_Click();
  void mnuCut_Click();
  void mnuPaste_Click();
  void mnuFrente_Click();
  void mnuFondo_Click();
  void mnuGrid_Click();
  void mnuBloquear_Click();
  void mnuCode_Click();
  void mnuBckMk_Click();
  void mnuObjectBar_Click();
  void mnuExaminer_Click();
  void mnuPropiedades_Click();
  void mnuDeclare_Click();
  void mnuAddFrm_Click();
  void mnuMainForm_Click();
  void mnuRemove_Click();
  void mnuIconApp_Click();
  void mnuItemObj_Click(int index);
  void mnuCompile_Click();
  void mnuIReg_Click();
  void mnuTQHelp_Click();

  // ---- toolbar, toolbox and forms bar ----
  void BtnMenu_Click(int index);
  void BtnObjet_Click(int index);
  void BtnBarMenu_Click(int index);
  // Enables or disables every toolbar and main-toolbox button together.
  void setButtonsEnabled(bool enabled);
  // The lock check marks of the Edit menu and the context menu from a window's own state.
  void refreshLockMarks();
  // Both toolboxes' TransparentFrame tools from the current form (at most one frame).
  void applyTransparentFrameRule();
  void setTransparentFrameToolsEnabled(bool on);
  // The toolbar's Copy and Paste as a form shown anew starts with them: off while it has
  // its transparent frame, on otherwise.
  void applyCopyPasteRule();
  void setCopyPasteEnabled(bool on);
  // Both toolboxes show the current window's armed kind pressed, or the pointer.
  void refreshToolButtons();
  // The floating toolbox placed at the top right inside the document area and shown.
  void placeObjectBar();

 signals:
  // Each progress text of the start-up, in order.
  void startupProgress(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MDIForm_Load();
  void MDIForm_Unload();
  void buildMenus();
  void buildToolbars();
  void buildPanels();
  void installDesignHooks();
  void installGridHooks();
  void progress(const QString& text);

  QMdiArea* mdi_ = nullptr;
  MainMenus menus_;
  QTimer* time_ = nullptr;
  QWidget* picture1_ = nullptr;
  QWidget* gridHost_ = nullptr;
  FormsBar* formsBar_ = nullptr;
  PropertyGridPanel* grid_ = nullptr;
  QWidget* barsArea_ = nullptr;
  QList<QToolButton*> btnMenu_;
  QList<QToolButton*> btnObjet_;
  QPointer<ObjectBar> objectBar_;
  QPointer<SplashWindow> splash_;
  bool startupDone_ = false;
  bool closing_ = false;
};

// Enables or disables the toolbar and the main toolbox together (no main window: nothing).
void HabilitarBotones(bool flag);
// The current design window, or nullptr.
DesignWindow* formActivo();
