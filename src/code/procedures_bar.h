#pragma once
#include <QFrame>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// The procedures bar of one design form (FrmBarra): a strip along the bottom of the main
// window with the public-declarations button and one button per object that has event
// code. A click on an object's button selects the object and pops up its procedures
// that have code; choosing one opens the code window there. The main window places the
// bar and shows or hides it with its form; its close box only hides it.
// Button places are kept in twips inside the strip of buttons, as the bar lays them out.
class ProceduresBar : public QFrame {
  Q_OBJECT
 public:
  explicit ProceduresBar(QWidget* parent = nullptr);

  QString caption() const;
  void setCaption(const QString& caption);

  // Buttons 1..ubound (holes where buttons were removed); element 0 is the hidden template.
  int ubound() const { return static_cast<int>(btncodigo_.size()) - 1; }
  QPushButton* btncodigo(int index) const;
  QPushButton* btnCDeclare() const { return declare_; }
  static QString tagOf(const QPushButton* button);
  // A button's place in twips (Left, Top, Width, Height); null for a missing button.
  QRect buttonTwips(int index) const;
  // The width of the strip the buttons stand in, twips.
  int widthTwips() const;
  int RowStart() const { return rowStart_; }

  // Appends an object button with that tag and tool tip, wrapping onto a new row (the bar
  // grows upward by one row) when it would come too close to the right edge.
  QPushButton* AddButtons(const QString& tag, const QString& toolTip);
  // The object's button: equal tags (any case; "Form" and "Form" & N are both the form),
  // and for a menu item's "Item" tag the item's name as tool tip too. -1 when none.
  // Found through an index kept with the buttons, so an open that adds a button for each
  // of a form's many objects never walks the bar.
  int findButton(const QString& tag, const QString& toolTip = {}) const;
  // Unloads a button; each later button takes the place of the one before it.
  void removeButton(int index);
  // Sets the tool tip of the object's button (a rename in the grid).
  void setButtonTip(const QString& tag, const QString& tip);
  // Unloads buttons 1..ubound.
  void unloadButtons();

  // ---- clicks ----
  void btncodigo_Click(int index);
  void btnCDeclare_Click();
  void ProssItem_Click(int index);
  // The captions of the popup's entries as the last click built them.
  QStringList popupEntries() const { return entries_; }
  QString ClickedTag() const { return clickedTag_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // A menu item's button is known by its tool tip: a new one files it anew.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeButton(int index);
  // What identifies a button's object in the index: the form, a menu item by its name, or
  // a control (a popup menu) by its tag in any case.
  static QString objectKey(const QString& tag, const QString& toolTip);
  void fileButton(int index);
  void unfileButton(int index);
  void popup();
  QRect areaRect() const;

  QLabel* caption_ = nullptr;
  QWidget* area_ = nullptr;
  QPushButton* declare_ = nullptr;
  QToolButton* close_ = nullptr;
  QList<QPointer<QPushButton>> btncodigo_;
  // Each object's buttons in rising order (one, unless added twice directly), and the
  // key each button is filed under.
  QHash<QString, QList<int>> byObject_;
  QHash<int, QString> keyOf_;
  QHash<int, QRect> places_;  // twips
  QStringList entries_;
  QString clickedTag_;
  int clickedIndex_ = 0;
  int rowStart_ = 0;
  int rows_ = 1;
};
