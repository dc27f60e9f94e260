#pragma once
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "designer/user_names.h"
#include "project/control_kinds.h"

class DesignWindow;
class UserControl1;

// One proxy control on a design window: looks like the RapidQ control of its kind but
// never reacts as a live control does. Its look is an inner Qt widget that takes no mouse
// input; a press goes to the design window's handlers, keys to the clipboard routing.
// Its geometry is kept in twips (fractions allowed) and shown in whole pixels.
class DesignControl : public QWidget {
  Q_OBJECT
 public:
  DesignControl(ControlKind kind, int index, DesignWindow* window, QWidget* parent);

  ControlKind kind() const { return kind_; }
  int index() const { return index_; }
  DesignWindow* designWindow() const { return window_; }
  QString selectionKey() const { return ::selectionKey(kind_, index_); }
  QString eventKey() const { return ::eventKey(kind_, index_); }

  // The user name; a loaded control holds it among the project's user names.
  QString tag() const { return tag_; }
  void setTag(const QString& tag);

  // Geometry in twips.
  double left() const { return left_; }
  double top() const { return top_; }
  double widthTwips() const { return width_; }
  double heightTwips() const { return height_; }
  void setLeft(double v) { moveTwips(v, top_, width_, height_); }
  void setTop(double v) { moveTwips(left_, v, width_, height_); }
  void setWidthTwips(double v) { moveTwips(left_, top_, v, height_); }
  void setHeightTwips(double v) { moveTwips(left_, top_, width_, v); }
  // The one-step Move (left, top, width, height).
  void moveTwips(double left, double top, double width, double height);
  // Re-places the widget after a change of the twips-per-pixel.
  void relayout();
  // No width or no height in whole pixels: only its handles can show where it is.
  bool showsNoArea() const { return width() <= 0 || height() <= 0; }

  // Properties some kinds have; the setters do nothing on a kind without them.
  bool hasCaption() const;
  bool hasText() const;
  bool hasAddItem() const;
  QString caption() const;
  void setCaption(const QString& caption);
  QString text() const;
  void setText(const QString& text);
  void addItem(const QString& item);
  void clearItems();
  QStringList items() const;
  // Check box / option button state.
  bool value() const;
  void setValue(bool checked);
  // Button and Image pictures; a null pixmap clears it.
  void setPicture(const QPixmap& picture);
  // The font the control shows. A hidden control (one being read or rebuilt, which takes
  // its font one field at a time) keeps the font it is given until it is shown, and its
  // widgets take it once: each change of font goes through every inner widget.
  QFont userFont() const { return pendingFont_ ? *pendingFont_ : font(); }
  void setUserFont(const QFont& font);
  void setVisible(bool visible) override;

  QWidget* inner() const { return inner_; }
  // The combo proxy of a ComboBox control, else nullptr.
  UserControl1* combo() const;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildInner();
  void applyFont(const QFont& font);
  ControlKind kind_;
  int index_;
  DesignWindow* window_;
  QString tag_;
  UserNameClaim tagClaim_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  QWidget* inner_ = nullptr;
  std::optional<QFont> pendingFont_;
};
