/*
 * Hosts an editor for one form's public declarations, with a toolbar, a context menu, a completion
 * list and Ok/Cancel buttons. Form_Load binds the window once, at construction, to FormActivo's
 * form and window. Ok calls storeText, which writes the editor text into that form's record and
 * marks the project modified only when the text differs. The toolbar buttons and popup entries
 * both go through BtnMenu_Click with indexes 2..7. Ok after a store that succeeds, Cancel and a
 * close event all end in unload, which hides the window, emits unloaded and deletes it later.
 */
#include "code/declarations_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "code/code_editor.h"
#include "code/code_icons.h"
#include "code/completion_list.h"
#include "code/editor_language.h"
#include "code/popup_menus.h"
#include "code/window_parts.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"
#include "project/saved_text.h"

namespace {
const char* const kTips[] = {"Cut", "Copy", "Paste", "UnDo", "ReDo", "Find"};
// Left edges of the six toolbar buttons, in step with kTips.
const int kLefts[] = {120, 525, 915, 1620, 2025, 2730};
// Context-menu entries and the toolbar index each runs (-1: a separator).
const QStringList kPopCaptions = {"UnDo", "ReDo", "-", "Copy", "Cut", "Paste", "-", "Find"};
// Entry i runs BtnMenu_Click(kPopActions[i]); e.g. entry 0, UnDo, runs 5, which is what toolbar
// button 3 (kTips[3]) runs.
const int kPopActions[] = {5, 6, -1, 3, 2, 4, -1, 7};
}  // namespace

DeclarationsWindow::DeclarationsWindow(QWidget* parent) : QWidget(parent, ownedWindowFlags()) {
  setObjectName(QStringLiteral("FormViewCodes"));
  setWindowTitle(QStringLiteral("Public Declarations - Tarvelle -"));
  barra_ = new QWidget(this);
  barra_->setGeometry(0, 0, px(8220), py(450));
  for (int i = 0; i < 6; ++i)
    buttons_ << addToolButton(barra_, QLatin1String(kTips[i]), kLefts[i], [this, i] { BtnMenu_Click(i + 2); });
  editor_ = new CodeEditor(this);
  editor_->setObjectName(QStringLiteral("EditorPublic"));
  editor_->setGeometry(0, py(480), px(8200), py(5895));
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  for (QPushButton* b : {ok_, cancel_}) b->resize(px(1095), py(375));
  connect(ok_, &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
  pop_ = new QMenu(this);
  fillMenu(pop_, kPopCaptions, [this](int i) { popItem_Click(i); });
  connect(editor_, &CodeEditor::mouseDown, this, [this](int button, const QPoint& at) {
    // Only button 2 opens the context menu, at the click point.
    if (button == 2) runPopup(*pop_, at);
  });
  // buttons_[3] is BtnMenu(5), UnDo: any edit makes undo available.
  connect(editor_, &CodeEditor::changed, this, [this] { buttons_[3]->setEnabled(true); });
  completion_ = new CompletionList(editor_, this, CompletionSource::Declarations);
  resize(px(8220), py(6960));
  // Form_Load runs last because it configures the editor and the completion list created above.
  Form_Load();
}

// QList::value gives nullptr for any index outside 2..7.
QToolButton* DeclarationsWindow::BtnMenu(int index) const { return buttons_.value(index - 2); }

void DeclarationsWindow::Form_Load() {
  editor_->setLanguage(kLanguageName);
  editor_->setFontSize(9);
  editor_->setFontName(QStringLiteral("Courier New"));
  editor_->setItemColour(27, 0x999999);
  editor_->setItemColour(26, 0xDDDDDD);
  editor_->setItemColour(8, 0xCA0000);
  editor_->setItemColour(10, 0xCA0000);
  editor_->setItemColour(12, 0xCA0000);
  editor_->setItemFontStyle(3, 1);
  editor_->setItemFontStyle(2, 0);
  // The window stays with the form active now; later changes of FormActivo do not move it.
  window_ = project().FormActivo;
  form_ = window_ ? window_->number() : 0;
  // With no active form or no record, the title and text stay as set in the constructor and form_
  // stays 0.
  if (const FormRec* rec = form_ ? formRecord(form_) : nullptr) {
    editor_->setStoredText(rec->PublicDeclarations);
    setWindowTitle(QStringLiteral("Form: ") + rec->Name + QStringLiteral("  (Public Declarations)"));
  }
  completion_->HideIntellisense();
}

void DeclarationsWindow::Command1_Click(int index) {
  // A refused Ok keeps the window open with the text unstored. Cancel closes without storing, and
  // any other index does nothing.
  if (index == 0 && !storeText()) return;
  if (index == 0 || index == 1) unload();
}

bool DeclarationsWindow::storeChanges() {
  if (editor_->isModified()) storeText();
  // Only a refused text stays modified.
  return !editor_->isModified();
}

bool DeclarationsWindow::storeText() {
  FormRec* rec = form_ ? formRecord(form_) : nullptr;
  // window_ is a QPointer, so a design window deleted since Form_Load makes `there` false.
  const bool there = window_ && rec && rec->Removed != 1;
  const SavedValue value{SavedValue::Line::Declarations, ControlKind::Button, QStringLiteral("Public Declarations")};
  // A refused text stays modified, so the store before a save or a close refuses it again.
  if (const QString part = there ? unsavedPart(value, editor_->text()) : QString(); !part.isEmpty()) {
    refuseStoring(this, unsavedTextMessage(QStringLiteral("The text of the public declarations of ") + rec->Name, part));
    return false;
  }
  editor_->setModified(false);
  // With no form, the text is accepted but stored nowhere.
  if (form_ == 0) return true;
  if (!there) {
    refuseStoring(this, QStringLiteral("The form these declarations belong to is no longer in the project; "
                                       "they were not stored."));
    return false;
  }
  // Comparing first keeps an unchanged Ok from marking the project modified.
  if (rec->PublicDeclarations != editor_->text()) {
    rec->PublicDeclarations = editor_->text();
    markModified();
  }
  return true;
}

void DeclarationsWindow::BtnMenu_Click(int index) {
  switch (index) {
    case 2: editor_->cut(); break;
    case 3: editor_->copy(); break;
    case 4: editor_->paste(); break;
    case 5:
      editor_->undo();
      BtnMenu(6)->setEnabled(true);
      // An undo always leaves something to redo. UnDo is disabled once the editor has nothing more
      // to undo.
      if (!editor_->isUndoAvailable()) BtnMenu(5)->setEnabled(false);
      break;
    case 6:
      editor_->redo();
      if (editor_->isRedoAvailable()) return;  // more to redo: the focus stays where it is
      BtnMenu(6)->setEnabled(false);
      break;
    case 7: editor_->showFind(); break;
    // An unknown index runs nothing and does not move the focus.
    default: return;
  }
  editor_->setFocus();
}

void DeclarationsWindow::popItem_Click(int index) {
  // Separators (-1) and out-of-range entries run nothing.
  if (index >= 0 && index < 8 && kPopActions[index] >= 0) BtnMenu_Click(kPopActions[index]);
}

void DeclarationsWindow::Form_Resize() {
  // Outer size: the client area plus the frame the layout was designed with.
  const int w = width() * ScreenMetrics::twipsPerPixelX() + 120;
  const int h = height() * ScreenMetrics::twipsPerPixelY() + 405;
  // Each size is applied only when it stays positive. E.g. a 548×464 px client at 15 twips per
  // pixel gives 8340×7365 twips, so the editor is 8140 twips wide and 5915 high (7365 − 1450), and
  // the buttons sit at y 6480.
  if (w - 200 > 0) editor_->resize(px(w - 200), editor_->height());
  if (h - 450 - 1000 > 0) editor_->resize(editor_->width(), py(h - 450 - 1000));
  // Ok sits 1260 twips from the right edge and Cancel 1200 twips further left.
  ok_->move(px(w - 1260), py(h - 885));
  cancel_->move(px(w - 2460), py(h - 885));
}

void DeclarationsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void DeclarationsWindow::unload() {
  // Stops a second run, e.g. an Ok followed by a close event, so unloaded is emitted only once.
  if (unloading_) return;
  unloading_ = true;
  hide();
  emit unloaded();
  deleteLater();
}

void DeclarationsWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closing the window from its frame drops the text, as Cancel does.
  unload();
}
