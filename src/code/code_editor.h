#pragma once
#include <QPointer>
#include <Qsci/qsciscintilla.h>

class LanguageLexer;
class QDialog;

// The syntax-colouring editor of the code window and the declarations window. Windows
// line ends throughout: stored texts come and go with CR LF, pasted text is converted.
// It reports keys as the windows' handlers expect them: a key-down (with the program's
// key code), then the typed character, then the change of the text.
class CodeEditor : public QsciScintilla {
  Q_OBJECT
 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  // Selects a registered language by name; false (and plain text) when none has the name.
  bool setLanguage(const QString& name);
  LanguageLexer* languageLexer() const;
  void setFontName(const QString& name);
  void setFontSize(int points);
  // Colour of an item of the editor as 0xBBGGRR: 1 left margin, 8 keywords, 10 operators,
  // 12 scope characters, 26 line numbers, 27 line-number background, 30 highlighted line.
  void setItemColour(int item, quint32 bbggrr);
  QColor itemColour(int item) const;
  // Font style of item 2 (keywords) or 3 (operators): 0 normal, 1 bold.
  void setItemFontStyle(int item, int style);
  // The style of the character at a line and column (0-based).
  int styleAt(int line, int column) const;

  // The word at the caret: the run of letters, digits and "_" around it; "." right after
  // a dot, or ".(", ".)", ".'" or "." and a double quote when such a character follows
  // the dot; empty after a blank.
  QString currentWord() const;
  struct Range {
    int startLine = 0, startColumn = 0, endLine = 0, endColumn = 0;
  };
  // The selection (the caret twice when nothing is selected); normalised puts the start first.
  Range selectionRange(bool normalised) const;
  void setCaret(int line, int column);
  // A line's text without its line end.
  QString lineText(int line) const;
  // Replaces the selection, or inserts at the caret; the selection then starts at the text.
  void putSelectedText(const QString& text);
  // The line drawn in the colour of item 30.
  void setHighlightedLine(int line);
  int highlightedLine() const { return highlighted_; }

  // Replaces the text (line ends made CR LF) and forgets the undo history; the editor then
  // counts as unmodified until the text changes.
  void setStoredText(const QString& text);
  // The file's text (Windows-1252) replaces the editor's as one step of its history;
  // false when it cannot be read.
  bool loadFile(const QString& path);
  // Writes the whole text in Windows-1252; false when the file is not written whole.
  bool saveFile(const QString& path) const;
  // The find dialog.
  void showFind();

  // Lets a key-down handler keep the key from the editor.
  void swallowKey() { swallow_ = true; }

 signals:
  void keyDown(int keyCode, int shift);
  void keyPressed(int charCode);
  void changed();
  void mouseDown(int button, const QPoint& globalPos);
  // A press in the text that moves the caret away from where typing left it.
  void caretPlaced();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void applyFonts();
  void fitLineNumbers();
  // Runs an edit and reports its change once the caret stands where the edit left it.
  template <typename Edit>
  void edit(Edit&& run);
  QString fontName_ = QStringLiteral("Courier New");
  int fontSize_ = 10;
  bool boldKeywords_ = false;
  bool boldOperators_ = true;
  int highlighted_ = -1;
  int highlightMarker_ = 0;
  qsizetype lineNumberDigits_ = 0;
  bool swallow_ = false;
  int editing_ = 0;
  bool changedWhileEditing_ = false;
  QPointer<QDialog> find_;
};
