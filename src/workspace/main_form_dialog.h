#pragma once
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;

// The main-form dialog (FormMain): picks the form the compiled program shows first.
// Modeless, one instance while shown; Ok and Cancel close it.
class MainFormDialog : public QDialog {
  Q_OBJECT
 public:
  // Creates the dialog from the forms list and MainForm when it is not open, and shows it.
  static MainFormDialog* showDialog(QWidget* parent);
  static MainFormDialog* current();

  QListWidget* List1() const { return list_; }
  QLineEdit* Text1() const { return text_; }
  QPushButton* Command1() const { return ok_; }
  QPushButton* Command2() const { return cancel_; }

  void List1_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  explicit MainFormDialog(QWidget* parent);
  void Form_Load();
  QListWidget* list_ = nullptr;
  QLineEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
