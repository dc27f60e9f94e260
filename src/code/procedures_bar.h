#pragma once
#include <QFrame>
#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class QHBoxLayout;

// The procedures bar of one design form (FrmBarra): a strip along the bottom of the main
// window with one button per object that has event code. The main window places it and
// shows or hides it with its form; its close box only hides it.
class ProceduresBar : public QFrame {
  Q_OBJECT
 public:
  explicit ProceduresBar(QWidget* parent = nullptr);

  QString caption() const;
  void setCaption(const QString& caption);

  // Buttons 1..ubound, one per object with code; element 0 is the hidden template.
  int ubound() const { return static_cast<int>(btncodigo_.size()) - 1; }
  QPushButton* btncodigo(int index) const;
  // The button's Tag is the key of its object (the text when no key is given).
  QPushButton* loadButton(int index, const QString& text, const QString& tag = {});
  // Sets the tool tip of the first button whose Tag is `tag` (a rename in the grid).
  void setButtonTip(const QString& tag, const QString& tip);
  // Unloads buttons 1..ubound.
  void unloadButtons();
  // Unloads the button whose Tag is `tag` (its object's code is gone), if there is one.
  void unloadButton(const QString& tag);

 private:
  QLabel* caption_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QList<QPointer<QPushButton>> btncodigo_;
};
