#include "designer/design_control.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <utility>

#include "designer/combo_proxy.h"
#include "designer/design_window.h"
#include "designer/proxy_look.h"
#include "designer/proxy_properties.h"
#include "platform/cursor_service.h"
#include "platform/screen_metrics.h"

namespace {
using K = ControlKind;

int px(double twips) { return ScreenMetrics::twipsToPixelsX(twips); }

QWidget* textBox(bool multiLine, QWidget* parent) {
  if (!multiLine) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
  }
  auto* e = new QPlainTextEdit(parent);
  e->setReadOnly(true);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return e;
}

QWidget* pictureBox(ControlKind kind, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setPixmap(iconKindPicture(kind));
  l->setAutoFillBackground(true);
  return l;
}

// An image on the surface: a transparent box with a dashed outline, its picture (if any)
// inside. The line is drawn here rather than by a style sheet, which would give every
// image a style of its own to build and tear down.
class ImageBox final : public QLabel {
 public:
  explicit ImageBox(QWidget* parent) : QLabel(parent) {
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};
}  // namespace

DesignControl::DesignControl(ControlKind kind, int index, DesignWindow* window, QWidget* parent)
    : QWidget(parent), kind_(kind), index_(index), window_(window) {
  buildInner();
  showProxyBackground(this);
  const bool takesFocus = kind != K::Label && kind != K::Image;
  setFocusPolicy(takesFocus ? Qt::ClickFocus : Qt::NoFocus);
  hide();
}

void DesignControl::setTag(const QString& tag) {
  tag_ = tag;
  // The hidden template of an array is nobody's name.
  if (index_ >= 1) tagClaim_.hold(tag);
}

void DesignControl::buildInner() {
  switch (kind_) {
    case K::Button: inner_ = new QPushButton(this); break;
    case K::TextBox: inner_ = textBox(false, this); break;
    case K::RichTextBox:
    case K::HtmlViewer: inner_ = textBox(true, this); break;
    case K::Label: {
      auto* l = new QLabel(this);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      inner_ = l;
      break;
    }
    case K::Image: inner_ = new ImageBox(this); break;
    case K::CheckBox: inner_ = new QCheckBox(this); break;
    case K::OptionButton: {
      auto* r = new QRadioButton(this);
      r->setAutoExclusive(false);
      inner_ = r;
      break;
    }
    case K::ListBox: inner_ = new QListWidget(this); break;
    case K::ComboBox: inner_ = new UserControl1(this); break;
    default: inner_ = pictureBox(kind_, this); break;
  }
  // The built program shows a caption as the characters it holds, markup or not.
  if (auto* l = qobject_cast<QLabel*>(inner_)) l->setTextFormat(Qt::PlainText);
  applyClassicStyle(inner_);
  // The proxy never reacts as a live control: presses and keys stay with the wrapper.
  const auto quiet = [](QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
  };
  for (QWidget* w : inner_->findChildren<QWidget*>()) quiet(w);
  // The combo box proxy raises its own key and mouse events; they then come on here.
  if (UserControl1* proxy = combo()) {
    proxy->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(proxy);
  } else {
    quiet(inner_);
  }
}

void DesignControl::moveTwips(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  // The combo box proxy is always as high as its combo box.
  height_ = kind_ == K::ComboBox ? UserControl1::kComboHeight : height;
  relayout();
}

void DesignControl::relayout() {
  setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  if (auto* c = combo()) c->Size(width_, height_);
}

void DesignControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (inner_) inner_->setGeometry(rect());
}

bool DesignControl::hasCaption() const {
  return kind_ == K::Button || kind_ == K::Label || kind_ == K::CheckBox || kind_ == K::OptionButton;
}
bool DesignControl::hasText() const {
  return kind_ == K::TextBox || kind_ == K::RichTextBox || kind_ == K::HtmlViewer || kind_ == K::ComboBox;
}
bool DesignControl::hasAddItem() const { return kind_ == K::ListBox || kind_ == K::ComboBox; }

QString DesignControl::caption() const {
  if (auto* b = qobject_cast<QAbstractButton*>(inner_)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(inner_); l && kind_ == K::Label) return l->text();
  return {};
}

void DesignControl::setCaption(const QString& caption) {
  if (!hasCaption()) return;
  if (auto* b = qobject_cast<QAbstractButton*>(inner_)) b->setText(caption);
  else if (auto* l = qobject_cast<QLabel*>(inner_)) l->setText(caption);
}

QString DesignControl::text() const {
  if (auto* e = qobject_cast<QLineEdit*>(inner_)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(inner_)) return e->toPlainText();
  if (auto* c = combo()) return c->Text();
  return {};
}

void DesignControl::setText(const QString& text) {
  // Laying the text out again is most of a text box's making, and a read gives a control
  // back the text its creation gave it: the same text is left as it is.
  if (auto* e = qobject_cast<QLineEdit*>(inner_)) {
    if (e->text() != text) e->setText(text);
    e->setCursorPosition(0);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(inner_)) {
    if (e->toPlainText() != text) e->setPlainText(text);
  } else if (auto* c = combo()) {
    c->setText(text);
  }
}

void DesignControl::addItem(const QString& item) {
  if (auto* l = qobject_cast<QListWidget*>(inner_)) l->addItem(item);
  else if (auto* c = combo()) c->AddItem(item);
}

void DesignControl::clearItems() {
  if (auto* l = qobject_cast<QListWidget*>(inner_)) l->clear();
  else if (auto* c = combo()) c->Clear();
}

QStringList DesignControl::items() const {
  QStringList out;
  if (auto* l = qobject_cast<QListWidget*>(inner_)) {
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
  } else if (auto* c = combo()) {
    for (int i = 0; i < c->ListCount(); ++i) out << c->List(static_cast<qint16>(i));
  }
  return out;
}

bool DesignControl::value() const {
  if (kind_ != K::CheckBox && kind_ != K::OptionButton) return false;
  return static_cast<QAbstractButton*>(inner_)->isChecked();
}

void DesignControl::setValue(bool checked) {
  if (kind_ == K::CheckBox || kind_ == K::OptionButton) static_cast<QAbstractButton*>(inner_)->setChecked(checked);
}

void DesignControl::setPicture(const QPixmap& picture) {
  if (kind_ == K::Button) static_cast<QPushButton*>(inner_)->setIcon(QIcon(picture));
  else if (kind_ == K::Image) static_cast<QLabel*>(inner_)->setPixmap(picture);
}

void DesignControl::setUserFont(const QFont& font) {
  if (isHidden()) {
    pendingFont_ = font;
  } else {
    pendingFont_.reset();
    applyFont(font);
  }
}

void DesignControl::applyFont(const QFont& font) {
  // The inner widget first: the control's own font then reaches it unchanged and it is
  // laid out once.
  if (inner_) inner_->setFont(font);
  setFont(font);
}

void DesignControl::setVisible(bool visible) {
  if (visible && pendingFont_) {
    const QFont font = *std::exchange(pendingFont_, std::nullopt);
    applyFont(font);
  }
  QWidget::setVisible(visible);
}

UserControl1* DesignControl::combo() const { return qobject_cast<UserControl1*>(inner_); }

bool DesignControl::event(QEvent* event) {
  // The tool tip as the built program shows it: its characters, never taken for markup.
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    const QString shown = QStringLiteral("<p style='white-space:pre'>") + toolTip().toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, this, {}, toolTipDuration());
    return true;
  }
  return QWidget::event(event);
}

void DesignControl::mousePressEvent(QMouseEvent* event) {
  CursorService::track(event->globalPosition().toPoint());
  const int f = ScreenMetrics::twipsPerPixelX();
  const int shift = DesignWindow::vbShift(event->modifiers());
  if (window_)
    window_->controlMouseDown(this, DesignWindow::vbButtons(event->buttons() | event->button()), shift,
                              event->position().x() * f, event->position().y() * f);
  event->accept();
}

// The release of a press that started no drag belongs to the control, not to the empty
// form under it: it neither refreshes the grid nor counts as a click on the form.
void DesignControl::mouseReleaseEvent(QMouseEvent* event) {
  CursorService::track(event->globalPosition().toPoint());
  event->accept();
}

void DesignControl::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void DesignControl::keyPressEvent(QKeyEvent* event) {
  if (window_) window_->controlKeyDown(this, DesignWindow::vbKeyCode(*event), DesignWindow::vbShift(event->modifiers()));
  event->accept();
}
