#pragma once
#include <QDialog>
#include <QPointer>

#include "properties/shown_object.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The items editor of a list box or combo box (FormAddItems): one item per line. It is
// bound to the control it was opened for; "Ok" stores the lines into that control's
// record and, for a list box, refills the proxy's list.
class ItemsEditor : public QDialog {
  Q_OBJECT
 public:
  explicit ItemsEditor(QWidget* parent = nullptr);

  // Binds the editor to the object (a list box or combo box) and loads its items.
  void openFor(const ShownObject& object);
  const ShownObject& target() const { return target_; }

  // 0 accepts ("Ok"), any other index cancels; both close the window.
  void Command1_Click(int index);
  // Whether Ok would change the items of a control that is still there.
  bool hasUnstoredEdits() const;

  QPlainTextEdit* TextAdd() const { return textAdd_; }

  // The edit text <-> the record's items (joined by LineMark).
  static QString itemsToText(const QString& items);
  static QString textToItems(const QString& text);

 private:
  ControlRec* record() const;
  QLabel* label1_ = nullptr;
  QPlainTextEdit* textAdd_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  ShownObject target_;
};
