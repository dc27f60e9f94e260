#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "project/control_kinds.h"
#include "designer/crect.h"
#include "designer/design_control.h"

class DesignArray;
struct ControlSnapshot;
class QLabel;
class QMenu;
class QMenuBar;
class QAction;
class SelectionHandle;
class RubberBand;
class DesignSurface;

// The design window of one project form (FormUser): the proxy controls of the form in
// one array per kind, the eight selection handles, the hidden form-number label and the
// form's first menu. It also holds the designer's selection state, which the main
// window, the grid, the code window, the clipboard and the menu editors read and write.
// Geometry is in twips throughout.
class DesignWindow : public QWidget {
  Q_OBJECT
 public:
  // Creates and loads the window for the newest form, number FormCount, as every new
  // form slot and every form read from a file does: grows FormRecs, puts the window into
  // FormUsers, initialises the record and adds the thirteen form event entries.
  static DesignWindow* create(QWidget* parent = nullptr);
  ~DesignWindow() override;

  // ---- public state ----
  QString Objeto;            // kind to create at the next left click ("" or "Form": none)
  QString NameObjet;         // selection key; "Form" for the form itself
  qint16 IndexObjet = 0;     // index of the selected control
  QPointer<DesignControl> ControlSel;  // the selected control, null for the form
  bool m_bDesignMode = false;          // false: controls locked
  qint16 NextTabIndex = 0;   // tab order of the next control that takes one
  QString NewControlName;    // user name of the control being created
  int WasMaximized = 0;
  // Number of child controls when the grid dots were last drawn (the form writer's Tag).
  QString Tag;
  // This window's own clipboard: what its last Copy took; null when there is nothing to paste.
  std::shared_ptr<const ControlSnapshot> clip;

  // Holds the form's name among the project's user names (setFormName names a form).
  void holdFormName(const QString& name) { formName_.hold(name); }

  // The form number (the caption of the hidden label Numero).
  int number() const;
  QLabel* Numero() const { return numero_; }

  // ---- controls ----
  DesignArray& designArray(ControlKind kind) const;
  DesignControl* control(ControlKind kind, int index) const;
  int ubound(ControlKind kind) const;
  // Every loaded control (templates excluded), in creation order. Raising or lowering a
  // control does not change this order.
  QList<DesignControl*> controls() const;
  // The control with that selection key, nullptr if none ("TransparentFrame" finds the frame).
  DesignControl* controlByKey(const QString& selectionKey) const;
  // The number of child controls as the form writer counts them.
  int controlCount() const;
  // Why the form takes no further control, for a message: it holds the most a form can.
  // Empty while it takes one.
  QString fullFormReason() const;
  // The surface the controls sit on (the client area below the menu bar).
  QWidget* surface() const;

  // ---- operations used by other parts ----
  void PintaPuntitos();
  void DragEnd();
  void ShowMessage(const QString& msg);
  // Button 1 left, 2 right; x, y twips on the surface.
  void Form_MouseDown(int button, int shift, double x, double y);
  void ShowHandles(bool bShowHandles);
  void aligngrid();
  void twipspixeles() {}
  void CutObject(qint16 index);
  void DeletObject(qint16& index, qint16& shift);
  void CopyObject(qint16& index, qint16& shift);
  void PasteObject(qint16& index, qint16& shift);
  // Loads element `index` of a kind with the look of a new control named `userName`
  // (tag, caption, text and first list entry), hidden; nullptr when it cannot be loaded.
  // Its record and event entries are the caller's.
  DesignControl* loadControl(ControlKind kind, int index, const QString& userName);
  // Starts moving a control (press, creation, paste).
  void BeginDrag(DesignControl* control);
  // Every change of the selection goes through here: the control (nullptr: the form) is
  // selected, and the handles and the control the clipboard keys act on follow it: around
  // it when `showHandles`, else hidden with no target.
  void selectObject(DesignControl* control, bool showHandles = false);
  // Draw order among the controls; creation order stays. True when the control passed
  // another control (the caller's command changed the project then).
  bool bringToFront(DesignControl* control);
  bool sendToBack(DesignControl* control);

  // ---- window events ----
  void Form_Resize();
  // UnloadMode 0 is the close box: refused (returns true = cancel).
  bool Form_QueryUnload(int unloadMode);
  void Form_Unload();
  // Deletes every loaded control (templates stay), as a window about to go does first: a
  // widget that goes walks everything still below it once for each level it stands above,
  // so controls taken down before their window and its frame are walked from their own
  // level only.
  void deleteControls();
  // Closes and deletes the window as the program does (removing a form, a new project).
  void unload();
  void Form_Click();
  // Visual Basic key codes (116 F5, 46 Delete, 67 C ...) and shift (1 shift, 2 ctrl, 4 alt).
  void Form_KeyDown(qint16 keyCode, qint16 shift);
  void Form_MouseMove();
  void Form_MouseUp(int button);

  // ---- handlers of the controls ----
  // The mouse-down of a control (x, y twips relative to the control).
  void controlMouseDown(DesignControl* control, int button, int shift, double x, double y);
  void controlKeyDown(DesignControl* control, qint16 keyCode, qint16 shift);
  void picHandle_MouseDown(int index, int button);
  void CheckBox_Click(int index);
  void OptionButton_Click(int index);
  void ListBox_Click(int index);
  // The proxy of a check box or option button shows its record's check state.
  void showRecordedCheck(ControlKind kind, int index);
  // The click that follows a left press on a check box, an option button or a list box.
  void designClick(DesignControl* control);
  // An item of the first menu; its action may carry its position in the form's menu store.
  void ItemMnuBar_Click(int index);
  // The menu item at that position of this form's menu store becomes the selection and
  // the code window opens on it (every design menu item ends here).
  void MenuItem_Click(int position);

  // ---- the form's first menu ----
  QMenuBar* menuBarWidget() const { return menuBar_; }
  QMenu* mnuBar() const { return mnuBar_; }
  // Items 0.. of the first menu; element 0 always exists (hidden until built).
  QList<QAction*> ItemMnuBar() const;
  QAction* loadMenuItem(int index);
  // Takes the menu bar down: the items above 0 and the later menus go, the first menu and
  // its element 0 are emptied, and the bar is hidden.
  void clearMenu();
  // Shows or hides the menu bar with its first menu (the menu editor builds it).
  void setMenuVisible(bool visible);

  // ---- selection and drag state ----
  int dragState() const { return dragState_; }
  int handleIndex() const { return handleIndex_; }
  DesignControl* handleTarget() const { return handleTarget_; }
  DesignControl* dragControl() const { return dragControl_; }
  const CRect& dragRect() const { return dragRect_; }
  QPoint grabOffset() const { return grabOffset_; }
  // Handle i (0..7), nullptr before the grid dots were first drawn.
  QWidget* handle(int i) const;
  bool handlesVisible() const;
  // Handle position in twips (fractions possible for the middle handles).
  QPointF handlePosTwips(int i) const;
  QWidget* rubberBand() const;
  // Ends a drag without applying it (the grab was lost).
  void cancelDrag();
  bool gridDotsOn() const { return gridDots_; }

  // ---- size in twips ----
  double widthTwips() const;
  double heightTwips() const;
  void setSizeTwips(double width, double height);
  // The size last set, so a frame added around the window takes it.
  QSize sizeHint() const override;
  bool frameMaximized() const;
  bool frameMinimized() const;

  // Qt key event -> Visual Basic key code and shift state; mouse buttons -> 1 left, 2 right, 4 middle.
  static qint16 vbKeyCode(const QKeyEvent& event);
  static qint16 vbShift(Qt::KeyboardModifiers modifiers);
  static qint16 vbButtons(Qt::MouseButtons buttons);

 signals:
  // Its controls were made anew (a menu edit), each at its own index with its own name.
  void controlsRebuilt();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DesignWindow(QWidget* parent);
  // The frame around an embedded window shows its caption as written.
  void showCaptionOnFrame();
  friend class DesignSurface;
  void Form_Load();
  // A resize (`sizeChanged`) or a change between the normal, maximised and minimised states.
  void resizeHandling(bool sizeChanged);
  void SetupHandles();
  void DrawDragRect(bool visible);
  // The handles over every control, in handle order.
  void raiseHandles();
  // The first handle when the handles are the top of the surface's stacking, one run in
  // handle order, with at most `above` over them; else nullptr.
  QWidget* handlesOnTop(const QWidget* above) const;
  void endDrag();
  bool createControl(ControlKind kind, double x, double y);
  void deselect();
  void ShowContextMenu();
  // The grid's geometry rows and, while the properties panel shows, the grid itself
  // follow the selection.
  void showSelectionInGrid();
  void selectControl(DesignControl* control);
  QWidget* frameWidget() const;
  void confineCursor();
  void retargetOrHide(DesignControl* control, bool showHandles);

  QLabel* numero_ = nullptr;
  UserNameClaim formName_;
  QMenuBar* menuBar_ = nullptr;
  QMenu* mnuBar_ = nullptr;
  QList<QAction*> items_;
  DesignSurface* surface_ = nullptr;
  std::array<std::unique_ptr<DesignArray>, kControlKindCount> arrays_;
  QList<QPointer<DesignControl>> order_;
  qsizetype orderCompactAt_ = 64;
  std::array<SelectionHandle*, 8> handles_{};
  QPointer<RubberBand> band_;
  bool gridDots_ = false;
  QSize designedSize_;
  QSize handledSize_;  // the size the last resize handling saw

  int dragState_ = 0;
  int handleIndex_ = 0;
  int dragButton_ = 0;  // the button (1 left, 2 right, 4 middle) that ends the drag
  bool loaded_ = false;
  bool unloading_ = false;
  QPoint grabOffset_;
  QPointer<DesignControl> handleTarget_;
  QPointer<DesignControl> dragControl_;
  CRect dragRect_;
  // The control whose right press has its context menu open, while it is open.
  const DesignControl* menuFrom_ = nullptr;
  friend class DesignArray;
  void registerControl(DesignControl* control);
  void forgetControl(const DesignControl* control);
  bool openedMenu(const DesignControl* control) const { return control && control == menuFrom_; }
};
