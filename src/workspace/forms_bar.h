#pragma once
#include <QList>
#include <QWidget>

class QListWidget;
class QToolButton;

// The forms section of the properties panel (Picture3): the four forms-bar buttons above
// the list of the project's forms.
class FormsBar : public QWidget {
  Q_OBJECT
 public:
  explicit FormsBar(QWidget* parent = nullptr);
  QListWidget* ListaFrms() const { return list_; }
  // 0 add, 1 show selected, 2 remove selected, 3 main form.
  QToolButton* BtnBarMenu(int index) const { return buttons_.value(index); }
  // The selected entry's text, "" when none is selected.
  QString selectedText() const;
  // The number of the form the selected entry stands for, 0 when none is selected.
  int selectedFormNumber() const;

 signals:
  void buttonClicked(int index);
  // A click in the list, or code selecting an entry.
  void listClicked();

 private:
  QListWidget* list_ = nullptr;
  QList<QToolButton*> buttons_;
};
