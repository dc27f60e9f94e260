#pragma once
#include <QWidget>

class CodeEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// The code window's function panel (WndFunc): two tabs of function names from Add002.tq
// and a tab that searches the function catalogue by name and by help text. Choosing a
// name shows its help in the help pane; a double-click, or Enter in a tab's search box,
// writes the name into the code at the caret.
class FunctionPanel : public QWidget {
  Q_OBJECT
 public:
  FunctionPanel(CodeEditor* editor, QPlainTextEdit* help, QWidget* parent);

  QLabel* LblTitle() const { return title_; }
  QToolButton* btnClose() const { return close_; }
  QTabWidget* TabOrder() const { return tabs_; }
  // 1: "TQ Functions", 0: "+ Functions", 2: the search results.
  QListWidget* ListFunc(int index) const;
  QLineEdit* EditSearch(int index) const;
  QComboBox* ComboSearch() const { return combo_; }
  QPushButton* btnSearch() const { return search_; }

  void LoadFunctionList();
  void ListFunc_Click(int index);
  void ListFunc_DblClick(int index);
  void EditSearch_Change(int index);
  void EditSearch_KeyPress(int index, int keyAscii);
  void btnSearch_Click();
  // The tab control's height in twips (the window's layout sets it).
  void setTabHeight(int twips);

 signals:
  void closeClicked();

 private:
  void writeName(const QString& name, const QString& after);
  void SearchFunctionNames(const QString& t);
  void SearchDescriptions(const QString& t);
  bool IsInResultList(const QString& name) const;
  void addResult(const QString& name);

  CodeEditor* editor_;
  QPlainTextEdit* help_;
  QLabel* title_ = nullptr;
  QToolButton* close_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QListWidget* lists_[3] = {};
  QLineEdit* boxes_[3] = {};
  QComboBox* combo_ = nullptr;
  QPushButton* search_ = nullptr;
};
