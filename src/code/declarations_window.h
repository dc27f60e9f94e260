#pragma once
#include <QPointer>
#include <QWidget>

class CodeEditor;
class CompletionList;
class DesignWindow;
class QMenu;
class QPushButton;
class QToolButton;

// The public-declarations window (FormViewCodes) of one form: the text that the generator
// writes ahead of the form's event procedures. It stays with the form it was opened for:
// Ok stores into that form's record whatever form is active by then, and stores nothing
// (saying so) when that form has left the project.
class DeclarationsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit DeclarationsWindow(QWidget* parent = nullptr);

  CodeEditor* EditorPublic() const { return editor_; }
  CompletionList* completion() const { return completion_; }
  QToolButton* BtnMenu(int index) const;
  QPushButton* Command1(int index) const { return index == 0 ? ok_ : index == 1 ? cancel_ : nullptr; }
  QMenu* popDeclare() const { return pop_; }
  // The form the window was opened for (0: none).
  int formNumber() const { return form_; }

  // Loads the text and caption of FormActivo's form.
  void Form_Load();
  void Command1_Click(int index);
  // Stores the text as Ok does when it changed since the window opened or last stored it;
  // the window stays open. False when the text was refused: it stays in the window, unstored.
  bool storeChanges();
  void BtnMenu_Click(int index);
  void popItem_Click(int index);
  void Form_Resize();

 signals:
  void unloaded();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void unload();
  bool storeText();

  CodeEditor* editor_;
  CompletionList* completion_;
  QWidget* barra_;
  QList<QToolButton*> buttons_;  // indexes 2..7 at 0..5
  QPushButton* ok_;
  QPushButton* cancel_;
  QMenu* pop_;
  QPointer<DesignWindow> window_;
  int form_ = 0;
  bool unloading_ = false;
};
