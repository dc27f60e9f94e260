/*
 * Runs a code-completion popup over an editor: a boxed list with a grey shadow, placed just below
 * the caret inside the host window. Editor signals drive it. Editor_Change decides from the
 * current word when Fill loads entries, FilterIntellisense moves the selection to what is typed,
 * and keys or list clicks call InsertIntellisenseItem. The public fields carry state between
 * calls: ListState is "1" when typing opened the list, "2" after a click or insert, "3" for a
 * double-click. ListMode and AsPending decide how the list reopens.
 */
#include "code/completion_list.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "code/code_editor.h"
#include "code/sorted_list.h"
#include "code/window_parts.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"

namespace {
constexpr int kFrameWidth = 2640;   // twips
constexpr int kFrameHeight = 1605;  // twips
constexpr int kBelowCaret = 285;    // twips from the caret's top to the frame's top
constexpr int kShadowOffset = 45;   // twips
// completionText returns its entries as one string with this character between them.
const QChar kEntrySeparator(0x2022);

}  // namespace

CompletionList::CompletionList(CodeEditor* editor, QWidget* host, CompletionSource source)
    : QObject(host), editor_(editor), host_(host), source_(source) {
  // The shadow is a grey widget on the host, drawn offset behind the frame.
  shadow_ = new QWidget(host);
  shadow_->setObjectName(QStringLiteral("picIntellisenseShadow"));
  shadow_->setAutoFillBackground(true);
  QPalette sp = shadow_->palette();
  sp.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  shadow_->setPalette(sp);

  frame_ = new QFrame(host);
  frame_->setObjectName(QStringLiteral("picIntellisense"));
  frame_->setFrameShape(QFrame::Box);
  frame_->setLineWidth(1);
  frame_->setAutoFillBackground(true);
  container_ = new QWidget(frame_);
  container_->setObjectName(QStringLiteral("picIListCont"));
  list_ = new QListWidget(container_);
  list_->setObjectName(QStringLiteral("lstIntellisense"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->setFont(QFont(QStringLiteral("Arial"), 9));
  QPalette lp = list_->palette();
  lp.setColor(QPalette::Base, Qt::white);
  lp.setColor(QPalette::Text, Qt::black);
  list_->setPalette(lp);
  // The filter lets the list handle keys while it has focus; see eventFilter.
  list_->installEventFilter(this);
  // All four parts start hidden; isShown checks the container alone.
  for (QWidget* w : {static_cast<QWidget*>(frame_), container_, static_cast<QWidget*>(list_), shadow_}) w->hide();

  connect(editor_, &CodeEditor::changed, this, &CompletionList::Editor_Change);
  connect(editor_, &CodeEditor::keyDown, this, [this](int key, int) { Editor_KeyDown(key); });
  connect(editor_, &CodeEditor::keyPressed, this, &CompletionList::Editor_KeyPress);
  connect(editor_, &CodeEditor::caretPlaced, this, &CompletionList::Editor_CaretPlaced);
  // Only the code window's list remembers a click.
  if (source_ == CompletionSource::CodeWindow)
    connect(list_, &QListWidget::itemClicked, this, [this] { ListState = QStringLiteral("2"); });
  // A double-click sets "3" before inserting, so InsertIntellisenseItem replaces the typed letters
  // with the whole entry.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    ListState = QStringLiteral("3");
    InsertIntellisenseItem();
  });
}

bool CompletionList::isShown() const { return !container_->isHidden(); }

QStringList CompletionList::entries() const {
  QStringList out;
  for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
  return out;
}

QString CompletionList::selectedEntry() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void CompletionList::showintellisense() {
  const long pos = editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  // The caret's pixel position in the editor's viewport; it is mapped into the host below, so the
  // popup lands at the caret as currently scrolled.
  caret_ = QPoint(int(editor_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos)),
                  int(editor_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos)));
  const QPoint origin = editor_->viewport()->mapTo(host_, QPoint(0, 0));
  const QRect frame(origin.x() + caret_.x(), origin.y() + caret_.y() + py(kBelowCaret), px(kFrameWidth),
                    py(kFrameHeight));
  frame_->setGeometry(frame);
  frame_->show();
  container_->setGeometry(0, 0, frame.width() - 1, frame.height() - 1);
  list_->setGeometry(0, 0, container_->width(), container_->height());
  // The shadow is the frame's rectangle shifted 45 twips right and down; raising the frame after
  // it leaves only two shadow edges showing.
  shadow_->setGeometry(frame.translated(px(kShadowOffset), py(kShadowOffset)));
  container_->show();
  list_->show();
  shadow_->show();
  shadow_->raise();
  frame_->raise();
  // The first entry starts selected, so Enter can take it at once.
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void CompletionList::HideIntellisense() {
  if (container_->isHidden()) return;
  container_->hide();
  list_->hide();
  shadow_->hide();
  frame_->hide();
}

void CompletionList::addSorted(const QString& entry) { ::addSorted(list_, entry); }

void CompletionList::Fill(const QString& word) {
  const CodeEditor::Range r = editor_->selectionRange(false);
  const auto text = completionText(word, editor_->lineText(r.startLine), editor_->currentWord(), source_);
  // No text from completionText leaves the list as it stood; an empty text clears it, and with no
  // entries nothing is shown.
  if (!text) return;
  list_->clear();
  if (!text->isEmpty())
    for (const QString& entry : text->split(kEntrySeparator)) addSorted(entry);
  // Nothing is typed of a list just opened: letters of an earlier word would cut the entry.
  TypedWord.clear();
  if (list_->count() > 0) showintellisense();
}

void CompletionList::FilterIntellisense() {
  if (!isShown()) return;
  const QString word = editor_->currentWord();
  if (word.isEmpty()) {
    // With nothing typed, a list opened by typing goes back to its first row.
    if (ListState == QLatin1String("1") && list_->count() > 0) list_->setCurrentRow(0);
    return;
  }
  // Only the part after the first underscore is matched: "obj_Na" becomes "Na" and selects the
  // first sorted row starting with it, or no row when none does.
  const qsizetype underscore = word.indexOf(QLatin1Char('_'));
  TypedWord = underscore >= 0 ? word.mid(underscore + 1) : word;
  const int row = firstRowStartingWith(list_, TypedWord);
  if (row >= 0) list_->setCurrentRow(row);
  else list_->clearSelection();
}

bool CompletionList::InsertIntellisenseItem() {
  const QString entry = selectedEntry();
  // Right after "Name." the word is the dot, which is no part of a member's name.
  const QString typed = TypedWord.startsWith(QLatin1Char('.')) ? QString() : TypedWord;
  QString insert;
  if (ListState != QLatin1String("3")) {
    // E.g. typed "Na" with entry "Name" inserts "me". Typed "Name" or longer, or no selection (an
    // empty entry), inserts nothing and returns false.
    if (typed.size() >= entry.size()) {
      editor_->setFocus();
      HideIntellisense();
      return false;
    }
    // E.g. typed "Nam" and clicked "Nombre": when "Nam" stands right before the caret it is
    // selected and replaced by "Nombre"; otherwise "bre" goes in.
    insert = entry.mid(typed.size());
    // An entry clicked that does not go on from what was typed takes the typed letters' place.
    if (!entry.startsWith(typed, Qt::CaseInsensitive) && selectBeforeCaret(typed)) insert = entry;
  } else {
    // A double-click takes the whole entry in place of the letters typed of it.
    selectBeforeCaret(typed);
    insert = entry;
  }
  // Every insert leaves state "2", so a later Enter or Space inserts only the untyped part.
  ListState = QStringLiteral("2");
  editor_->putSelectedText(insert);
  const CodeEditor::Range r = editor_->selectionRange(true);
  editor_->setCaret(r.startLine, r.startColumn + int(insert.size()));
  editor_->setFocus();
  HideIntellisense();
  return true;
}

bool CompletionList::selectBeforeCaret(const QString& text) {
  int line = 0, col = 0;
  editor_->getCursorPosition(&line, &col);
  // The match is exact and on one line. With fewer columns before the caret than letters nothing
  // is selected.
  if (col < text.size() || editor_->lineText(line).mid(col - text.size(), text.size()) != text) return false;
  editor_->setSelection(line, col - int(text.size()), line, col);
  return true;
}

void CompletionList::Editor_Change() {
  // After a key down with code 8 no list opens; the change only refilters.
  if (LastKeyCode != 8) {
    const QString word = editor_->currentWord();
    // "As" in any case arms AsPending; the next change whose current word is empty opens the list
    // for "as".
    if (word.toLower() == QLatin1String("as")) {
      AsPending = 1;
    } else if (word.isEmpty() && AsPending == 1) {
      ListMode = 1;
      Fill(QStringLiteral("as"));
      AsPending = 0;
      ListState = QStringLiteral("1");
    } else if (ListMode == 2) {
      ListMode = 1;
      Fill(PriorWord);
      AsPending = 0;
      ListState = QStringLiteral("1");
    } else if (word == QLatin1String(".(") || word == QLatin1String(".)") || word == QLatin1String(".'") ||
               word == QLatin1String(".\"")) {
      ListMode = 0;
      Fill(PriorWord);
      ListState = QStringLiteral("1");
    } else if (word.endsWith(QLatin1Char('.')) && !PriorWord.isEmpty() && PrevChangeKey != 32) {
      ListMode = 0;
      Fill(PriorWord);
      ListState = QStringLiteral("1");
    } else if (word.endsWith(QLatin1Char('_'))) {
      ListMode = 0;
      Fill(QStringLiteral("_"));
      ListState = QStringLiteral("1");
    }
  }
  FilterIntellisense();
  // Updated after every change, so the next call sees the word as it stood before its own edit.
  PriorWord = editor_->currentWord();
  PrevChangeKey = LastKeyCode;
}

void CompletionList::Editor_KeyDown(int keyCode) {
  if (isShown()) {
    const QString word = editor_->currentWord();
    if (keyCode == 13) {
      // An entry taken is the Enter's whole work; with nothing left to take the line breaks.
      if (InsertIntellisenseItem()) editor_->swallowKey();
    } else if (keyCode == 27) {
      HideIntellisense();
      editor_->swallowKey();
    } else if (keyCode == 38) {
      HideIntellisense();
    } else if (keyCode == 8 && word.endsWith(QLatin1Char('.'))) {
      HideIntellisense();
    } else if (keyCode == 8 && ListMode == 1 && word.isEmpty()) {
      ListMode = 2;
      HideIntellisense();
    }
  }
  // Recorded after the checks, so Editor_Change and the next key down read the code of this key.
  LastKeyCode = static_cast<qint16>(keyCode);
}

void CompletionList::Editor_KeyPress(int charCode) {
  if (!isShown()) return;
  // Space takes the selected entry; no swallowKey is called here, unlike for Enter.
  if (charCode == 32) InsertIntellisenseItem();
  else if (charCode == 8) FilterIntellisense();
}

void CompletionList::Editor_CaretPlaced() {
  // Placing the caret keeps the list only while the word still ends with a dot.
  if (!editor_->currentWord().endsWith(QLatin1Char('.'))) HideIntellisense();
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Up and Down pass to the list to move its selection. Escape returns focus to the editor and
    // closes the list. Any other key takes the selected entry and is consumed.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) return false;
    if (key->key() == Qt::Key_Escape) {
      editor_->setFocus();
      HideIntellisense();
      return true;
    }
    InsertIntellisenseItem();
    return true;
  }
  return QObject::eventFilter(watched, event);
}
