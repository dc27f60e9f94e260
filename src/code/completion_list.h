#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "code/completion_words.h"

class CodeEditor;
class QFrame;
class QListWidget;
class QWidget;

// The completion list of a code editor: a small popup list drawn over the host window at
// the caret, opened by typing (a blank after "As" on a Dim line, a "." after a name, a
// "_" after a name) and narrowed by what is typed next. The editor keeps the keyboard:
// Enter or Space take the selected entry, and only the part not yet typed goes in; an
// Enter that finds nothing left to take breaks the line. Escape only closes the list.
class CompletionList : public QObject {
  Q_OBJECT
 public:
  CompletionList(CodeEditor* editor, QWidget* host, CompletionSource source);

  bool isShown() const;
  QListWidget* list() const { return list_; }
  QFrame* frame() const { return frame_; }
  QStringList entries() const;
  // The selected entry, or "" when none is.
  QString selectedEntry() const;

  // The procedures the editor's handlers run; public for the host and for tests.
  void showintellisense();
  void HideIntellisense();
  // False when nothing went in: what was typed is already as long as the entry.
  bool InsertIntellisenseItem();
  void FilterIntellisense();
  void Fill(const QString& word);

  // The completion state.
  QString TypedWord;
  QString PriorWord;
  qint16 AsPending = 0;
  QString ListState;
  qint16 ListMode = 0;
  qint16 LastKeyCode = 0;
  qint16 PrevChangeKey = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Editor_Change();
  void Editor_KeyDown(int keyCode);
  void Editor_KeyPress(int charCode);
  void Editor_CaretPlaced();
  void addSorted(const QString& entry);
  // Selects `text` when it stands right before the caret.
  bool selectBeforeCaret(const QString& text);

  CodeEditor* editor_;
  QWidget* host_;
  CompletionSource source_;
  QFrame* frame_ = nullptr;
  QWidget* container_ = nullptr;
  QListWidget* list_ = nullptr;
  QWidget* shadow_ = nullptr;
  QPoint caret_;
};
