#pragma once
#include <QComboBox>
#include <QFont>
#include <QVariantMap>
#include <QWidget>

class QLineEdit;

// The combo box a combo box proxy draws. Its drop-down list is made when it is first
// shown: QComboBox makes it for every change of style or font, and a proxy on the design
// surface never opens it.
class ClosedComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
  // The text the box shows while no item is current. An edit field would carry it too, but
  // making one also builds a completer and the list, which a box on the surface never uses.
  void setDesignText(const QString& text);
  // What the box draws, its design text among it.
  void initStyleOption(QStyleOptionComboBox* option) const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool hasList() const;
  QString designText_;
};

// The combo box's proxy on the design surface: a combo box drawing the box and its
// drop-down button, with a text box laid over its edit field showing the text. It holds
// the colour/style members itself and stores twelve properties with the form.
// Lengths are in twips; the widget itself is laid out in pixels from them.
// Its own keys, presses and clicks are raised as events and then go on to the control
// that holds it, which selects and drags it. Its constituents take no pointer: a double
// click over the text box is raised as the text box's double click.
class UserControl1 : public QWidget {
  Q_OBJECT
 public:
  explicit UserControl1(QWidget* parent = nullptr);

  qint32 BackColor() const { return backColor_; }
  void setBackColor(qint32 v);
  qint32 ForeColor() const { return foreColor_; }
  void setForeColor(qint32 v);
  bool Enabled() const;
  void setEnabledValue(bool v);
  QFont Font() const { return font_; }
  void setFontValue(const QFont& f);
  qint16 Appearance() const { return appearance_; }
  void setAppearance(qint16 v);
  qint16 BackStyle() const { return backStyle_; }
  void setBackStyle(qint16 v);
  qint16 BorderStyle() const { return borderStyle_; }
  void setBorderStyle(qint16 v);
  qint16 ListIndex() const;
  void setListIndex(qint16 v);
  qint16 ListCount() const;
  QString List(qint16 index) const;
  void setList(qint16 index, const QString& item);
  float CurrentY() const { return currentY_; }
  void setCurrentY(float v);
  float CurrentX() const { return currentX_; }
  void setCurrentX(float v);
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(qint16 index);
  void Refresh() { update(); }
  WId hwnd() { return winId(); }
  // Width and height in twips; the height always ends up as the combo box's own.
  void Size(double widthTwips, double heightTwips);
  void Clear();
  QString Text() const;
  void setText(const QString& text);

  double widthTwips() const { return width_; }
  double heightTwips() const { return kComboHeight; }
  // Text1's rectangle in twips, as laid out.
  double text1WidthTwips() const { return text1Width_; }
  static constexpr double kComboHeight = 315;
  static constexpr double kText1Left = 30;
  static constexpr double kText1Top = 30;
  static constexpr double kText1Height = 220;
  static constexpr double kButtonRoom = 295;

  // Stored properties: read applies a bag (absent names take their defaults), write
  // returns the values that differ from their defaults.
  void ReadProperties(const QVariantMap& bag);
  QVariantMap WriteProperties() const;

  ClosedComboBox* combo1() const { return combo1_; }
  QLineEdit* text1() const { return text1_; }

 signals:
  void propertyChanged(const QString& name);
  void KeyDown(qint16 keyCode, qint16 shift);
  void KeyPress(qint16 keyAscii);
  void KeyUp(qint16 keyCode, qint16 shift);
  void ReadPropertiesEvent(const QVariantMap& bag);
  void Show();
  void Click();
  // Positions in twips inside the control.
  void MouseDown(qint16 button, qint16 shift, float x, float y);
  void MouseMove(qint16 button, qint16 shift, float x, float y);
  void MouseUp(qint16 button, qint16 shift, float x, float y);
  void DblClick();
  void ResizeEvent();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void layoutConstituents();
  // Raises a mouse event with the buttons held and the position in twips.
  void raiseMouse(void (UserControl1::*raise)(qint16, qint16, float, float), QMouseEvent* e, Qt::MouseButtons buttons);
  ClosedComboBox* combo1_;
  QLineEdit* text1_;
  qint32 backColor_ = 0;
  qint32 foreColor_ = 0;
  QFont font_;
  qint16 appearance_ = 0, backStyle_ = 0, borderStyle_ = 0;
  float currentX_ = 0, currentY_ = 0;
  double width_ = 2895;
  double text1Width_ = 2600;
};
