/*
 * Builds and lays out the code window's frame around its editor: an eleven-button toolbar, an
 * events box, a function panel on the right with a help pane below, the Ok and Cancel buttons, and
 * two context menus. Form_Resize works out positions in twips from the window size. placeEditor
 * fits the editor into the space that bottomSpace_ and rightSpace_ leave; setupFrame,
 * btnClose_Click and showFunctionPanel set these together with the panel's visibility. Toolbar
 * clicks and context-menu items both end in BtnMenu_Click. unload runs once: it saves the search
 * choice, hands owned windows on and deletes the window later.
 */
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "code/code_editor.h"
#include "code/code_icons.h"
#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/completion_list.h"
#include "code/editor_language.h"
#include "code/function_panel.h"
#include "code/popup_menus.h"
#include "code/window_parts.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/screen_metrics.h"
#include "platform/shell.h"
#include "project/settings.h"

// The code window's frame: its controls and their layout, the toolbar, the context menus,
// the function panel, the caret-line marker and the settings the frame keeps.

namespace {

// Layout sizes in twips; Form_Resize derives every position from these and the window size in
// twips.
constexpr int kBarHeight = 450;
constexpr int kPanelWidth = 3405;
constexpr int kHelpHeight = 2055;
// The designed layout counts the window's outer size: the client area plus its frame.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;

// Tooltips and left edges (in twips) of the eleven toolbar buttons, by index. The index is also
// the case BtnMenu_Click runs, so these tables and that switch must stay in step.
const char* const kTips[] = {"Open Code", "Save Code", "Cut", "Copy", "Paste", "UnDo",
                             "ReDo", "Search", "Public Declarations", "Functions", "Objects Examiner"};
const int kLefts[] = {120, 540, 1200, 1600, 2000, 2700, 3110, 3810, 4520, 4940, 5350};
// Positions in twips of the etched lines between button groups, e.g. 1080 between the button at
// 540 and the one at 1200.
const int kSeparators[] = {1080, 2520, 3630, 4350};
// Context-menu captions and the toolbar action each runs (-1: none).
const QStringList kMenuCaptions = {"UnDo", "ReDo", "-", "Copy", "Cut", "Paste", "-", "Search", "-",
                                   "Public Declarations", "Functions and Examples", "Objets Properties", "-", "Help"};
// Parallel to kMenuCaptions: item 3 "Copy" runs toolbar action 3 and item 9 "Public Declarations"
// runs 8. Separators hold -1, and so does Help (13), which mnu_Click handles itself.
const int kMenuActions[] = {5, 6, -1, 3, 2, 4, -1, 7, -1, 8, 9, 10, -1, -1};

// The toolbar strip with its etched separators.
class ToolStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Each separator is a dark line with a light line one pixel to its right, giving the etched
  // look. It spans the strip's height less two pixels at each end.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int x : kSeparators) {
      p.setPen(palette().color(QPalette::Dark));
      p.drawLine(px(x), 2, px(x), py(480) - 2);
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(px(x) + 1, 2, px(x) + 1, py(480) - 2);
    }
  }
};
}  // namespace

// QList::value gives nullptr for an index out of range; BtnFrm likewise gives nullptr for any
// index but 0 (Ok) and 1 (Cancel).
QToolButton* CodeWindow::BtnMenu(int index) const { return btnMenu_.value(index); }
QPushButton* CodeWindow::BtnFrm(int index) const { return index == 0 ? ok_ : index == 1 ? cancel_ : nullptr; }

void CodeWindow::buildFrame() {
  barra_ = new ToolStrip(this);
  // Each lambda captures its own index, so a click reaches BtnMenu_Click with the number its
  // switch expects.
  for (int i = 0; i < 11; ++i)
    btnMenu_ << addToolButton(barra_, QLatin1String(kTips[i]), kLefts[i], [this, i] { BtnMenu_Click(i); });
  events_ = new QComboBox(this);
  events_->setObjectName(QStringLiteral("Events"));
  connect(events_, &QComboBox::activated, this, &CodeWindow::Events_Click);
  editor_ = new CodeEditor(this);
  editor_->setObjectName(QStringLiteral("Editor"));

  wndEdit_ = new QWidget(this);
  wndEdit_->setObjectName(QStringLiteral("WndEdit"));
  help_ = new QPlainTextEdit(wndEdit_);
  help_->setObjectName(QStringLiteral("EditHelp"));
  help_->setReadOnly(true);
  help_->setContextMenuPolicy(Qt::CustomContextMenu);
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::TypeWriter);
  help_->setFont(mono);
  panel_ = new FunctionPanel(editor_, help_, this);
  connect(panel_, &FunctionPanel::closeClicked, this, &CodeWindow::btnClose_Click);
  // The tab index the signal passes is dropped; TabOrder_Click reads the current tab itself.
  connect(panel_->TabOrder(), &QTabWidget::currentChanged, this, [this](int) { TabOrder_Click(0); });

  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  for (QPushButton* b : {ok_, cancel_}) b->resize(px(1215), py(375));
  connect(ok_, &QPushButton::clicked, this, [this] { BtnFrm_Click(0); });
  connect(cancel_, &QPushButton::clicked, this, [this] { BtnFrm_Click(1); });

  pop_ = new QMenu(this);
  fillMenu(pop_, kMenuCaptions, [this](int i) { mnu_Click(i); });
  pophelp_ = new QMenu(this);
  connect(pophelp_->addAction(QStringLiteral("Copy")), &QAction::triggered, help_, &QPlainTextEdit::copy);
  // Only button code 2 from the editor opens the context menu, at the point the editor reports.
  connect(editor_, &CodeEditor::mouseDown, this, [this](int button, const QPoint& at) {
    if (button == 2) runPopup(*pop_, at);
  });
  // The help pane reports widget coordinates, so they are mapped to global ones before its
  // Copy-only menu runs.
  connect(help_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { runPopup(*pophelp_, help_->mapToGlobal(at)); });
  // Any edit re-enables Undo (button 5); setupFrame turns Undo and Redo off again at load.
  connect(editor_, &CodeEditor::changed, this, [this] { btnMenu_[5]->setEnabled(true); });
  // Both selection changes and caret moves run Editor_SelChange, so the marked line follows the
  // caret.
  connect(editor_, &QsciScintilla::selectionChanged, this, &CodeWindow::Editor_SelChange);
  connect(editor_, &QsciScintilla::cursorPositionChanged, this, &CodeWindow::Editor_SelChange);
  completion_ = new CompletionList(editor_, this, CompletionSource::CodeWindow);
  resize(px(8000), py(7000));
}

void CodeWindow::setupFrame() {
  editor_->setLanguage(kLanguageName);
  editor_->setFontSize(10);
  editor_->setItemColour(1, 0x999999);
  editor_->setItemColour(27, 0x999999);
  editor_->setItemColour(26, 0xDDDDDD);
  editor_->setItemColour(8, 0xCA0000);
  editor_->setItemFontStyle(3, 1);
  editor_->setItemColour(10, 0xCA0000);
  editor_->setItemColour(12, 0xCA0000);
  editor_->setItemFontStyle(2, 0);
  completion_->HideIntellisense();
  panel_->LoadFunctionList();
  // The saved search choice is used only when it is a valid index of the search box; otherwise the
  // box keeps its current item.
  const int mode = LeerIniEvents(QStringLiteral("Search"), QStringLiteral("Whr")).toInt();
  if (mode >= 0 && mode < panel_->ComboSearch()->count()) panel_->ComboSearch()->setCurrentIndex(mode);
  const int p = LeerIniEvents(QStringLiteral("Load"), QStringLiteral("LstFnc")).toInt();
  btnMenu_[5]->setEnabled(false);
  btnMenu_[6]->setEnabled(false);
  // A LstFnc value of 0 or 1 shows the function panel and help pane; any other value hides them.
  // The spaces match those that showFunctionPanel and btnClose_Click set. The Functions button (9)
  // is enabled only while the panel is hidden.
  const bool shown = p == 1 || p == 0;
  panel_->setVisible(shown);
  wndEdit_->setVisible(shown);
  bottomSpace_ = shown ? 2100 : 1000;
  rightSpace_ = shown ? 3400 : 0;
  btnMenu_[9]->setEnabled(!shown);
}

void CodeWindow::Form_Resize() {
  // Size in twips. E.g. 500 px at 15 twips per pixel gives cw = 7500, so w = 7620. The panel then
  // starts at 7500 - 3405 = 4095, and while it shows the events box gets 7620 - 3405 - 120 = 4095
  // twips.
  const int cw = width() * ScreenMetrics::twipsPerPixelX();
  const int ch = height() * ScreenMetrics::twipsPerPixelY();
  const int w = cw + kFrameWidth;
  const int h = ch + kFrameHeight;
  barra_->setGeometry(0, 0, width(), py(kBarHeight));
  panel_->setGeometry(twipsRect(cw - kPanelWidth, kBarHeight, kPanelWidth, ch - kBarHeight));
  const int eventsWidth = panel_->isHidden() ? w - 120 : w - kPanelWidth - 120;
  // In a very small window a width at or below zero leaves the events box and help text where they
  // were, rather than setting a negative size.
  if (eventsWidth > 0) events_->setGeometry(0, py(kBarHeight), px(eventsWidth), events_->sizeHint().height());
  panel_->setTabHeight(h - 2000);
  const int helpTop = h - kHelpHeight;
  wndEdit_->setGeometry(twipsRect(0, helpTop, w, kHelpHeight));
  // Ok sits 1350 twips in from the right edge and Cancel 200 twips left of Ok, so Ok must move
  // first.
  ok_->move(px(w - 1350), py(helpTop + 1200));
  cancel_->move(ok_->x() - cancel_->width() - px(200), py(helpTop + 1200));
  const int helpWidth = w - kPanelWidth - 140;
  if (helpWidth > 0) help_->setGeometry(twipsRect(10, 0, helpWidth, 1575));
  // placeEditor reads the events box height set above, so it runs after it. The raises that follow
  // keep the panel and buttons above the editor where they overlap.
  placeEditor();
  panel_->raise();
  ok_->raise();
  cancel_->raise();
}

void CodeWindow::placeEditor() {
  const int eventsHeight = events_->height();
  // rightSpace_ and bottomSpace_ (twips) are what the panel and help pane take up; the editor
  // starts below the toolbar and the events box.
  const int width = this->width() - px(rightSpace_);
  const int height = this->height() - py(bottomSpace_) - eventsHeight;
  if (width > 0 && height > 0) editor_->setGeometry(0, py(kBarHeight) + eventsHeight, width, height);
}

void CodeWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// Hides the panel and help pane and shrinks the reserved space to the hidden values setupFrame
// uses. It enables the Functions button so that showFunctionPanel can bring them back.
void CodeWindow::btnClose_Click() {
  btnMenu_[9]->setEnabled(true);
  panel_->hide();
  wndEdit_->hide();
  bottomSpace_ = 1000;
  rightSpace_ = 0;
  Form_Resize();
  editor_->setFocus();
}

void CodeWindow::showFunctionPanel() {
  // Showing always starts on tab 0, whose search box is 1 (see kBoxOfTab), so focus lands where
  // TabOrder_Click would put it.
  panel_->TabOrder()->setCurrentIndex(0);
  panel_->show();
  wndEdit_->show();
  bottomSpace_ = 2100;
  rightSpace_ = 3400;
  Form_Resize();
  btnMenu_[9]->setEnabled(false);
  panel_->EditSearch(1)->setFocus();
}

void CodeWindow::BtnMenu_Click(int index) {
  // Cases that return open files or other windows and leave focus to them; editing cases break so
  // the editor gets focus back.
  switch (index) {
    case 0: return openCode();
    case 1: return saveCode();
    case 2: editor_->cut(); break;
    case 3: editor_->copy(); break;
    case 4: editor_->paste(); break;
    case 5:
      editor_->undo();
      // After an undo a redo is always possible; Undo turns off once the editor has nothing left
      // to undo.
      btnMenu_[6]->setEnabled(true);
      if (!editor_->isUndoAvailable()) btnMenu_[5]->setEnabled(false);
      break;
    case 6:
      editor_->redo();
      if (!editor_->isRedoAvailable()) btnMenu_[6]->setEnabled(false);
      break;
    case 7: editor_->showFind(); break;
    case 8: return showDeclarationsWindow(this);
    case 9: return showFunctionPanel();
    case 10: return showObjectsExaminer(this);
    default: return;
  }
  editor_->setFocus();
}

void CodeWindow::openCode() {
  const auto path = Dialogs::instance().openFile(QStringLiteral("OPEN FILE - Tarvelle -"), QString(),
                                                 QStringLiteral("All Files|*.*"));
  // A cancelled dialog gives no path and changes nothing.
  if (!path) return;
  // The list is hidden before loading so it does not stay open over the new text.
  completion_->HideIntellisense();
  if (!editor_->loadFile(*path)) {
    // A failed load is told apart: a missing path gets one message, any other failure the critical
    // one.
    if (!QFileInfo::exists(*path))
      Dialogs::instance().message(QStringLiteral("Error: File ' ") + *path + QStringLiteral(" ' does not exist!"));
    else  // there, but a folder, unreadable or too large for the editor
      Dialogs::instance().message(QStringLiteral("The file ") + *path + QStringLiteral(" could not be read as code."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
  }
  editor_->setFocus();
}

// The file is chosen at the first save of each opening; a later save of the same opening
// writes there again.
void CodeWindow::saveCode() {
  Dialogs& d = Dialogs::instance();
  // An empty path means none has been chosen for this opening. The user is asked for one and must
  // confirm before an existing file is replaced; declining leaves the path empty.
  if (codeFilePath_.isEmpty()) {
    const auto path = d.saveFile(QStringLiteral("SAVE FILE - Tarvelle -"), QString(), QStringLiteral("All Files|*.*"));
    if (!path) return;
    if (QFileInfo::exists(*path) &&
        d.message(QStringLiteral("The File ") + *path + QStringLiteral("\r\nalready exist. Replace it?"),
                  Dialogs::Buttons::YesNo, Dialogs::Icon::Question) != Dialogs::Answer::Yes)
      return;
    codeFilePath_ = *path;
  }
  if (!editor_->saveFile(codeFilePath_)) {
    d.message(QStringLiteral("The code could not be written to ") + codeFilePath_ + QLatin1Char('.'),
              Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    // Clearing the path after a failed write makes the next save ask for a file again.
    codeFilePath_.clear();
  } else if (!cp1252::holds(editor_->text())) {
    // The file is Windows-1252: what it cannot hold is lost there, and the user must know.
    d.message(QStringLiteral("The code holds characters that Windows-1252 lacks; ") + codeFilePath_ +
                  QStringLiteral(" has \"?\" in their place."),
              Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  }
  editor_->setFocus();
}

void CodeWindow::mnu_Click(int index) {
  // Index 13 is Help, which has no toolbar action; the bounds check keeps the table read within
  // its 14 entries.
  if (index == 13) {
    showHelpFile();
    return;
  }
  if (index >= 0 && index < 14 && kMenuActions[index] >= 0) BtnMenu_Click(kMenuActions[index]);
}

void CodeWindow::Editor_SelChange() {
  const CodeEditor::Range r = editor_->selectionRange(true);
  editor_->setItemColour(30, 0xDDDDDD);
  if (r.endLine != editor_->highlightedLine()) editor_->setHighlightedLine(r.endLine);
}

// Only a change of tab calls this (the tab set at load calls nothing), so the user's first
// click on a tab also puts the caret in its box.
void CodeWindow::TabOrder_Click(int) {
  // Tab 0 focuses search box 1, tab 1 box 0 and tab 2 box 2; any other index, such as -1 with no
  // tabs, changes nothing.
  static const int kBoxOfTab[] = {1, 0, 2};
  const int tab = panel_->TabOrder()->currentIndex();
  if (tab >= 0 && tab < 3) panel_->EditSearch(kBoxOfTab[tab])->setFocus();
}

void CodeWindow::Form_Unload() {
  // Stores the search box choice that setupFrame restores at the next opening.
  EscribirIniEvents(QStringLiteral("Search"), QStringLiteral("Whr"),
                    QString::number(panel_->ComboSearch()->currentIndex()));
}

void CodeWindow::unload() {
  // Later calls return at once, so the save, the hand-over of owned windows and the delete happen
  // once per window.
  if (unloading_) return;
  unloading_ = true;
  Form_Unload();
  keepOwnedWindows(this);
  hide();
  // The registry's handler clears its pointer on this signal; deleteLater defers the delete until
  // control returns to the event loop.
  emit unloaded();
  deleteLater();
}

void CodeWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  unload();
}
