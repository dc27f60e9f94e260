#pragma once
#include <QMdiSubWindow>
#include <QPointer>

class DesignWindow;
class QMdiArea;

// The container window (FormContenedor): one document window of the main window whose
// white client area holds the framed design windows of the project; only the current
// one is shown. Created on first use; creating it creates the project's first form.
class ContainerWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  // The one container; created (and its first form with it) when `create` and missing.
  static ContainerWindow* instance(bool create = true);
  // Closes and deletes the container as the program does (not the close box).
  static void unload();

  // 1 while a design window's resize fits the container to it.
  int FrmActResize = 0;

  QMdiArea* formsArea() const { return forms_; }
  // Embeds the design window just created for form FormCount and makes it current.
  void AbreForms(DesignWindow* frmUser);
  // Puts a design window into the container at its own size, hidden (a form read from
  // its file; the opener shows the one that becomes current).
  void embedForm(DesignWindow* window);
  // Fits the container around the current design window while FrmActResize is 1.
  void Form_Resize();
  // The current design window's frame follows its size, and the container follows the
  // frame when it comes close to the container's edges (a resize of the window).
  void followForm(DesignWindow& window);
  // The same for a design window just shown (a switch, an open), whatever FrmActResize.
  void showForm(DesignWindow& window);
  // Sets the container's own size in twips.
  void setSizeTwips(int width, int height);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ContainerWindow();
  void Form_Load();
  void placeProceduresBar(int formNumber);
  QMdiArea* forms_ = nullptr;
  bool unloading_ = false;
};

// The frame a design window is shown in (its sub-window in the container), or the window
// itself before it is embedded.
QWidget* designFrame(DesignWindow* window);
// Makes a design window's frame follow a size the window was given by code.
void fitDesignFrame(DesignWindow* window);
// Shows or hides a design window together with its frame.
void setDesignWindowVisible(DesignWindow* window, bool visible);
// Shows or hides the procedures bar of form N (created when `visible` and missing).
void setProceduresBarVisible(int formNumber, bool visible);
// The procedures bar of form N, created hidden in the main window on first use.
class ProceduresBar* proceduresBar(int formNumber);
// The design window of form N, created for the newest form on first use.
DesignWindow* formUser(int formNumber);

// The forms list's "Show selected form": shows the design window whose list text is the
// selected entry and makes it current.
void MostrarFormSeleccionado();
