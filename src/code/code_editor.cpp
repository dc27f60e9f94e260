/*
 * Wraps QScintilla as a code editor with UTF-8 text, CR LF line ends, a line-number margin and one
 * highlighted line drawn by a background marker. Text changes go out as changed(); inside edit()
 * they are only flagged, so the single changed() comes once the edit, and the caret move within
 * it, is finished. applyFonts sets the editor font, the margin width and the lexer's bold styles
 * again after any change of font, size, language or item style. Files are read and written in
 * Windows-1252. Each key goes out first as keyDown, which a handler may swallow, then as
 * keyPressed, and only then to the editor.
 */
#include "code/code_editor.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "code/editor_language.h"
#include "designer/design_window.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/safe_save.h"

namespace {
// loadFile refuses any file larger than this, 64 MiB, before reading it.
constexpr qint64 kMaxCodeFileBytes = 64 * 1024 * 1024;

// The value is 0xBBGGRR: the low byte is red, the next green and the third blue, so 0x0000FF gives
// pure red; bits above the third byte are ignored.
QColor fromBgr(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The modeless find box of an editor.
class FindDialog : public QDialog {
 public:
  // The dialog belongs to the editor's top-level window; editor_ is a QPointer, so it turns null
  // if the editor goes while the dialog is open, and the click handler checks it.
  explicit FindDialog(CodeEditor* editor) : QDialog(editor->window()), editor_(editor) {
    setWindowTitle(QStringLiteral("Find"));
    // Once closed the dialog is deleted, find_ turns null, and the next showFind builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(this);
    text_ = new QLineEdit(this);
    auto* next = new QPushButton(QStringLiteral("Find Next"), this);
    next->setDefault(true);
    row->addWidget(text_, 1);
    row->addWidget(next);
    connect(next, &QPushButton::clicked, this, [this] {
      // Plain text, no case match, not whole words, wrapping round the end; an empty search does
      // nothing, and only a miss shows the message.
      if (!editor_ || text_->text().isEmpty() || editor_->findFirst(text_->text(), false, false, false, true)) return;
      Dialogs::instance().message(QLatin1Char('"') + text_->text() + QStringLiteral("\" was not found."),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Information);
    });
    text_->setText(editor->selectedText());
  }

 private:
  QPointer<CodeEditor> editor_;
  QLineEdit* text_;
};
}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  // Pasted text gets the editor's CR LF line ends.
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  setMarginType(0, NumberMargin);
  connect(this, &QsciScintilla::linesChanged, this, &CodeEditor::fitLineNumbers);
  setMarginWidth(1, 8);
  // The marker paints the whole line's background; setHighlightedLine adds it to one line.
  highlightMarker_ = markerDefine(Background);
  setMarkerBackgroundColor(QColor(0xDD, 0xDD, 0xDD), highlightMarker_);
  applyFonts();
  connect(this, &QsciScintilla::textChanged, this, [this] {
    // The flag is read by edit(), which emits changed once its outermost call ends.
    if (editing_ > 0) changedWhileEditing_ = true;
    else emit changed();
  });
}

// Room for the last line's number and one digit more, as the margin pads its numbers.
void CodeEditor::fitLineNumbers() {
  // At least four digits, plus one: 120 lines give max(4, 3) + 1 = 5, and 12345 lines give 6. An
  // empty text counts as one line.
  const qsizetype digits = std::max<qsizetype>(4, QString::number(std::max(1, lines())).size()) + 1;
  // The margin is only resized when the digit count changes, not on every new line.
  if (digits == lineNumberDigits_) return;
  lineNumberDigits_ = digits;
  setMarginWidth(0, QString(digits, QLatin1Char('0')));
}

template <typename Edit>
void CodeEditor::edit(Edit&& run) {
  // Only the outermost of nested edits clears the flag and emits, so nested edits report a single
  // change.
  if (editing_++ == 0) changedWhileEditing_ = false;
  run();
  if (--editing_ == 0 && changedWhileEditing_) {
    changedWhileEditing_ = false;
    emit changed();
  }
}

bool CodeEditor::setLanguage(const QString& name) {
  const LanguageDefinition* def = registeredLanguage(name);
  QsciLexer* old = lexer();
  // The new lexer belongs to the editor; the old one is deleted after setLexer has let go of it.
  // An unknown name leaves plain text with no lexer.
  setLexer(def ? new LanguageLexer(*def, this) : nullptr);
  delete old;
  applyFonts();
  return def != nullptr;
}

LanguageLexer* CodeEditor::languageLexer() const { return qobject_cast<LanguageLexer*>(lexer()); }

void CodeEditor::setFontName(const QString& name) {
  fontName_ = name;
  applyFonts();
}

void CodeEditor::setFontSize(int points) {
  fontSize_ = points;
  applyFonts();
}

void CodeEditor::applyFonts() {
  QFont f(fontName_, fontSize_);
  f.setStyleHint(QFont::TypeWriter);
  setFont(f);
  setMarginsFont(f);
  // The digits' width follows the font.
  lineNumberDigits_ = 0;
  fitLineNumbers();
  if (LanguageLexer* lx = languageLexer()) {
    // Every style from Default to Number takes the editor font; only Keyword and Operator may be
    // bold, as the two flags say.
    for (int style = LanguageLexer::Default; style <= LanguageLexer::Number; ++style) {
      QFont sf = f;
      sf.setBold((style == LanguageLexer::Keyword && boldKeywords_) ||
                 (style == LanguageLexer::Operator && boldOperators_));
      lx->setFont(sf, style);
    }
  }
}

void CodeEditor::setItemColour(int item, quint32 bbggrr) {
  const QColor c = fromBgr(bbggrr);
  LanguageLexer* lx = languageLexer();
  switch (item) {
    // Items 1 and 27 both set the margins' background. The keyword, operator and scope colours
    // need a language lexer: without one they are dropped, and a later setLanguage does not bring
    // them back.
    case 1:
    case 27: setMarginsBackgroundColor(c); break;
    case 26: setMarginsForegroundColor(c); break;
    case 8:
      if (lx) lx->setColor(c, LanguageLexer::Keyword);
      break;
    case 10:
      if (lx) lx->setColor(c, LanguageLexer::Operator);
      break;
    case 12:
      if (lx) lx->setColor(c, LanguageLexer::Scope);
      break;
    case 30: setMarkerBackgroundColor(c, highlightMarker_); break;
    default: break;
  }
}

QColor CodeEditor::itemColour(int item) const {
  LanguageLexer* lx = languageLexer();
  switch (item) {
    // Only items 8, 10 and 12 can be read back; any other item, or no lexer, gives an invalid
    // QColor.
    case 8: return lx ? lx->color(LanguageLexer::Keyword) : QColor();
    case 10: return lx ? lx->color(LanguageLexer::Operator) : QColor();
    case 12: return lx ? lx->color(LanguageLexer::Scope) : QColor();
    default: return {};
  }
}

void CodeEditor::setItemFontStyle(int item, int style) {
  // Any style other than 1 means not bold; items other than 2 and 3 change nothing but still
  // reapply the fonts.
  if (item == 2) boldKeywords_ = style == 1;
  if (item == 3) boldOperators_ = style == 1;
  applyFonts();
}

int CodeEditor::styleAt(int line, int column) const {
  const long pos = positionFromLineIndex(line, column);
  return int(const_cast<CodeEditor*>(this)->SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

QString CodeEditor::currentWord() const {
  int line = 0, col = 0;
  getCursorPosition(&line, &col);
  const QString text = lineText(line);
  // A caret column past the line's end would index out of range.
  col = std::clamp(col, 0, int(text.size()));
  // With "obj.(" and the caret between the dot and "(", the result is ".(".
  if (col > 0 && text[col - 1] == QLatin1Char('.')) {
    QString word = QStringLiteral(".");
    if (col < text.size() && QStringLiteral("()'\"").contains(text[col])) word += text[col];
    return word;
  }
  int start = col;
  while (start > 0 && isWordChar(text[start - 1])) --start;
  int end = col;
  while (end < text.size() && isWordChar(text[end])) ++end;
  // Example: in "abc def" with the caret at column 5, start is 4, end is 7 and the result is
  // "def"; with the caret at column 4, just after the blank, it is empty.
  if (start == col) return {};  // nothing typed right before the caret
  return text.mid(start, end - start);
}

CodeEditor::Range CodeEditor::selectionRange(bool normalised) const {
  Range r;
  if (!hasSelectedText()) {
    getCursorPosition(&r.startLine, &r.startColumn);
    r.endLine = r.startLine;
    r.endColumn = r.startColumn;
    return r;
  }
  // getSelection always gives the start before the end; comparing anchor and caret tells whether
  // to swap them back.
  getSelection(&r.startLine, &r.startColumn, &r.endLine, &r.endColumn);
  if (!normalised) {
    // The anchor first, the caret last, as the user made it.
    const long anchor = const_cast<CodeEditor*>(this)->SendScintilla(SCI_GETANCHOR);
    const long caret = const_cast<CodeEditor*>(this)->SendScintilla(SCI_GETCURRENTPOS);
    if (anchor > caret) {
      std::swap(r.startLine, r.endLine);
      std::swap(r.startColumn, r.endColumn);
    }
  }
  return r;
}

void CodeEditor::setCaret(int line, int column) { setCursorPosition(line, column); }

QString CodeEditor::lineText(int line) const {
  QString t = text(line);
  while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
  return t;
}

void CodeEditor::putSelectedText(const QString& text) {
  // The selection's start, or the caret when nothing is selected, is where the new text begins,
  // and the caret goes back there after the replacement.
  int line = 0, col = 0;
  if (hasSelectedText()) {
    int l2 = 0, c2 = 0;
    getSelection(&line, &col, &l2, &c2);
  } else {
    getCursorPosition(&line, &col);
  }
  // Run through edit() so that changed is emitted only once the caret has been placed.
  edit([&] {
    replaceSelectedText(text);
    setCursorPosition(line, col);
  });
}

void CodeEditor::setHighlightedLine(int line) {
  // Only one line is highlighted at a time; a negative line clears the highlight.
  markerDeleteAll(highlightMarker_);
  highlighted_ = line;
  if (line >= 0) markerAdd(line, highlightMarker_);
}

void CodeEditor::setStoredText(const QString& text) {
  setText(text);
  // Line ends are converted after setText, so any input ends up CR LF; emptying the undo buffer
  // keeps Undo from going back past the stored text.
  convertEols(EolWindows);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setModified(false);
}

bool CodeEditor::loadFile(const QString& path) {
  QFile f(path);
  const QFileInfo info(f);
  // A directory, a missing or oversized file, or one that cannot be opened returns false and
  // leaves the editor as it was.
  if (!info.isFile() || info.size() > kMaxCodeFileBytes || !f.open(QIODevice::ReadOnly)) return false;
  // One step of the history, so that Undo brings back the text the file replaced.
  const QString text = cp1252::decode(f.readAll());
  beginUndoAction();
  selectAll();
  replaceSelectedText(text);
  convertEols(EolWindows);
  endUndoAction();
  setCursorPosition(0, 0);
  return true;
}

bool CodeEditor::saveFile(const QString& path) const {
  return saveFileWhole(path, cp1252::encode(text()), nullptr);
}

void CodeEditor::showFind() {
  if (!find_) find_ = new FindDialog(this);
  find_->show();
  find_->raise();
  find_->activateWindow();
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  // Cleared first, so only a swallowKey call made during this keyDown counts.
  swallow_ = false;
  emit keyDown(DesignWindow::vbKeyCode(*event), DesignWindow::vbShift(event->modifiers()));
  if (swallow_) {
    swallow_ = false;
    event->accept();
    return;
  }
  int ch = 0;
  // Backspace gives 8 and Enter gives 13; any other key gives its first character's code when that
  // is printable, so arrows and other non-printing keys emit no keyPressed.
  if (event->key() == Qt::Key_Backspace) ch = 8;
  else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ch = 13;
  else if (!event->text().isEmpty() && event->text()[0].isPrint()) ch = event->text()[0].unicode();
  if (ch) emit keyPressed(ch);
  // Run through edit() so that changed follows the key's effect on the text.
  edit([&] { QsciScintilla::keyPressEvent(event); });
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
  // The base class moves the caret before the mouseDown and caretPlaced handlers run.
  QsciScintilla::mousePressEvent(event);
  // Right button 2, middle 4, any other button 1.
  const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1;
  emit mouseDown(button, event->globalPosition().toPoint());
  if (button == 1) emit caretPlaced();
}

// Our own context menus open on the right button's press.
void CodeEditor::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
