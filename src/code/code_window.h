#pragma once
#include <QPointer>
#include <QWidget>

#include "project/control_kinds.h"

class CodeEditor;
class CompletionList;
class DesignControl;
class DesignWindow;
class FunctionPanel;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The code window (FormCodigo): the event procedures of one object of the design form
// being edited (the form, a control, a menu-bar item or a popup-menu item), one procedure
// at a time. The object, its form and its keys are fixed when the window opens, so a
// change of the designer's selection or of the active form while it is open changes
// nothing of where its texts go. Nothing is stored for an object that has left its form
// meanwhile (a control deleted, even when another one took its index since).
class CodeWindow : public QWidget {
  Q_OBJECT
 public:
  // Creates the window and opens it on the object the callers prepared on FormActivo.
  explicit CodeWindow(QWidget* parent = nullptr);

  // ---- controls ----
  CodeEditor* Editor() const { return editor_; }
  QComboBox* Events() const { return events_; }
  QToolButton* BtnMenu(int index) const;
  QPushButton* BtnFrm(int index) const;
  FunctionPanel* WndFunc() const { return panel_; }
  QWidget* WndEdit() const { return wndEdit_; }
  QPlainTextEdit* EditHelp() const { return help_; }
  QWidget* Barra() const { return barra_; }
  QMenu* pop() const { return pop_; }
  QMenu* pophelp() const { return pophelp_; }
  CompletionList* completion() const { return completion_; }

  // ---- the opening ----
  int formNumber() const { return form_; }
  // The EventCode key of the window's object and an event suffix (".OnClick").
  QString keyFor(const QString& suffix) const;
  QString CurrentEvent() const { return currentEvent_; }
  QString MenuItemName() const { return menuItemName_; }
  QString EventListText() const { return eventListText_; }
  // The procedures-bar tag of the window's object ("Form" & N, Button3, Images2 ...).
  QString barTag() const;
  // The object's display name on the procedures bar.
  QString barCaption() const;
  // After a rename of the window's object: the caption and the event list take its new name.
  void followObjectName();

  // ---- handlers ----
  void Events_Click(int index);
  void BtnFrm_Click(int index);
  void BtnMenu_Click(int index);
  void btnClose_Click();
  void mnu_Click(int index);
  void Editor_SelChange();
  void TabOrder_Click(int previousTab);
  // Stores the text as Ok does when it changed since the window opened or last stored it;
  // the window stays open. False when the text was refused: it stays in the window, unstored.
  bool storeChanges();
  int EditorBottomSpace() const { return bottomSpace_; }
  int EditorRightSpace() const { return rightSpace_; }
  QString CodeFilePath() const { return codeFilePath_; }

 signals:
  void unloaded();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // ---- the frame ----
  void buildFrame();
  void setupFrame();
  void Form_Resize();
  void showFunctionPanel();
  void placeEditor();
  void openCode();
  void saveCode();
  void Form_Unload();
  void unload();

  // ---- the object and its events ----
  void openObject();
  void ShowObjectEvents(const QString& kind);
  QString subLine(int code) const;
  void store(const QString& key, const QString& text, bool keepEmpty);
  bool storeText();
  bool objectIsThere();
  DesignControl* openedControl(DesignWindow& w) const;
  void watchControl(DesignControl* control);
  void findRebuiltControl();
  int eventIndex(const QString& suffix) const;
  bool refusesCode(const QString& suffix, const QString& text);
  void okForMenuItem(const QString& text);
  void okForObject(const QString& text);

  // controls
  QWidget* barra_ = nullptr;
  QList<QToolButton*> btnMenu_;
  QComboBox* events_ = nullptr;
  CodeEditor* editor_ = nullptr;
  FunctionPanel* panel_ = nullptr;
  QWidget* wndEdit_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QMenu* pop_ = nullptr;
  QMenu* pophelp_ = nullptr;
  CompletionList* completion_ = nullptr;
  int bottomSpace_ = 1000;
  int rightSpace_ = 0;
  QString codeFilePath_;
  bool unloading_ = false;

  // the opening
  QPointer<DesignWindow> window_;
  int form_ = 0;
  QString selectedName_;
  QString objectKey_;   // a control's event key
  QString popupItem_;   // "Form" & N & "." & item name of a popup-menu item
  QString menuItemName_;
  QString currentEvent_;
  QString eventListText_;
  bool isForm_ = false;
  bool filling_ = false;
  // The control the window opened on; the kind and index find it again after a menu edit
  // has made the form's controls anew.
  QPointer<DesignControl> control_;
  ControlKind controlKind_ = ControlKind::Button;
  int controlIndex_ = 0;  // 0: the window is not on a control
  bool lossPending_ = false;
};
