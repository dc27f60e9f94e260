#include "designer/combo_proxy.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

#include "designer/design_window.h"
#include "platform/screen_metrics.h"

namespace {
int px(double twips) { return ScreenMetrics::twipsToPixelsX(twips); }
}  // namespace

void ClosedComboBox::showPopup() {
  if (!hasList()) {
    // The list takes the box's look, as it would have had it been there all along.
    QWidget* list = view()->window();
    list->setFont(font());
    list->setStyle(style());
    for (QWidget* w : list->findChildren<QWidget*>()) w->setStyle(style());
  }
  QComboBox::showPopup();
}

void ClosedComboBox::changeEvent(QEvent* event) {
  // Without the list a change of style or font only reaches the box, which draws itself
  // with them; a size hint is never asked of the proxy's box.
  const bool look = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
  if (look && !hasList()) QWidget::changeEvent(event);
  else QComboBox::changeEvent(event);
}

void ClosedComboBox::setDesignText(const QString& text) {
  designText_ = text;
  update();
}

void ClosedComboBox::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  if (currentIndex() < 0) option->currentText = designText_;
}

bool ClosedComboBox::hasList() const {
  // The list is the one window QComboBox makes as its child; the edit field is a plain child.
  const QObjectList& kids = children();
  return std::any_of(kids.begin(), kids.end(),
                     [](const QObject* o) { return o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow(); });
}

UserControl1::UserControl1(QWidget* parent)
    : QWidget(parent), combo1_(new ClosedComboBox(this)), text1_(new QLineEdit(this)) {
  // The pointer goes through both to the control itself, which raises its own events.
  for (QWidget* constituent : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(text1_)}) {
    constituent->setFocusPolicy(Qt::NoFocus);
    constituent->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  text1_->setReadOnly(true);
  text1_->setFrame(false);
  text1_->raise();
  // The box as designed: its own text shows where the text box leaves its edit field.
  combo1_->setDesignText(QStringLiteral("Combo1"));
  // The container's ambient font.
  font_ = parent ? parent->font() : QApplication::font();
  layoutConstituents();
}

void UserControl1::setBackColor(qint32 v) {
  backColor_ = v;
  emit propertyChanged(QStringLiteral("BackColor"));
}
void UserControl1::setForeColor(qint32 v) {
  foreColor_ = v;
  emit propertyChanged(QStringLiteral("ForeColor"));
}
bool UserControl1::Enabled() const { return combo1_->isEnabled(); }
void UserControl1::setEnabledValue(bool v) {
  combo1_->setEnabled(v);
  emit propertyChanged(QStringLiteral("Enabled"));
}
void UserControl1::setFontValue(const QFont& f) {
  font_ = f;
  emit propertyChanged(QStringLiteral("Font"));
}
void UserControl1::setAppearance(qint16 v) {
  appearance_ = v;
  emit propertyChanged(QStringLiteral("Appearance"));
}
void UserControl1::setBackStyle(qint16 v) {
  backStyle_ = v;
  emit propertyChanged(QStringLiteral("BackStyle"));
}
void UserControl1::setBorderStyle(qint16 v) {
  borderStyle_ = v;
  emit propertyChanged(QStringLiteral("BorderStyle"));
}
qint16 UserControl1::ListIndex() const { return static_cast<qint16>(combo1_->currentIndex()); }
void UserControl1::setListIndex(qint16 v) {
  // An index the list cannot hold selects nothing.
  combo1_->setCurrentIndex(v >= 0 && v < combo1_->count() ? v : -1);
  emit propertyChanged(QStringLiteral("ListIndex"));
}
qint16 UserControl1::ListCount() const { return static_cast<qint16>(combo1_->count()); }
QString UserControl1::List(qint16 index) const { return combo1_->itemText(index); }
void UserControl1::setList(qint16 index, const QString& item) {
  if (index >= 0 && index < combo1_->count()) combo1_->setItemText(index, item);
  else if (index == combo1_->count()) combo1_->addItem(item);
  emit propertyChanged(QStringLiteral("List"));
}
void UserControl1::setCurrentY(float v) {
  currentY_ = v;
  emit propertyChanged(QStringLiteral("CurrentY"));
}
void UserControl1::setCurrentX(float v) {
  currentX_ = v;
  emit propertyChanged(QStringLiteral("CurrentX"));
}
void UserControl1::AddItem(const QString& item, int index) {
  if (index < 0 || index > combo1_->count()) combo1_->addItem(item);
  else combo1_->insertItem(index, item);
}
void UserControl1::RemoveItem(qint16 index) { combo1_->removeItem(index); }
void UserControl1::Clear() { combo1_->clear(); }
QString UserControl1::Text() const { return text1_->text(); }
void UserControl1::setText(const QString& text) {
  text1_->setText(text);
  text1_->setCursorPosition(0);
  emit propertyChanged(QStringLiteral("Text"));
}

void UserControl1::Size(double widthTwips, double /*heightTwips*/) {
  width_ = widthTwips;
  layoutConstituents();
  emit ResizeEvent();
}

void UserControl1::layoutConstituents() {
  // The control is exactly as high as its combo box; the text box leaves the drop-down
  // button visible on the right.
  text1Width_ = width_ - kButtonRoom;
  combo1_->setGeometry(0, 0, px(width_), px(kComboHeight));
  text1_->setGeometry(px(kText1Left), px(kText1Top), std::max(0, px(text1Width_)), px(kText1Height));
  setFixedHeight(px(kComboHeight));
}

void UserControl1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  combo1_->resize(width(), px(kComboHeight));
}

// Each event goes on to the holder once raised: it selects, drags and takes the clipboard keys.
void UserControl1::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(DesignWindow::vbKeyCode(*event), DesignWindow::vbShift(event->modifiers()));
  // A key that types a character, control characters (Enter, Backspace, Escape) included.
  const QString typed = event->text();
  if (!typed.isEmpty() && typed[0] != QChar(0x7F)) emit KeyPress(static_cast<qint16>(typed[0].unicode()));
  event->ignore();
}

void UserControl1::keyReleaseEvent(QKeyEvent* event) {
  emit KeyUp(DesignWindow::vbKeyCode(*event), DesignWindow::vbShift(event->modifiers()));
  event->ignore();
}

void UserControl1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  emit Show();
}

void UserControl1::raiseMouse(void (UserControl1::*raise)(qint16, qint16, float, float), QMouseEvent* e,
                              Qt::MouseButtons buttons) {
  const float f = float(ScreenMetrics::twipsPerPixelX());
  emit (this->*raise)(DesignWindow::vbButtons(buttons), DesignWindow::vbShift(e->modifiers()),
                      float(e->position().x()) * f, float(e->position().y()) * f);
  e->ignore();
}

void UserControl1::mousePressEvent(QMouseEvent* event) {
  raiseMouse(&UserControl1::MouseDown, event, event->button());
}

void UserControl1::mouseMoveEvent(QMouseEvent* event) { raiseMouse(&UserControl1::MouseMove, event, event->buttons()); }

// The second press of a double click is a press as the first was; over the text box,
// which lets the pointer through, it is also the text box's double click.
void UserControl1::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  if (text1_->geometry().contains(event->position().toPoint())) emit DblClick();
}

void UserControl1::mouseReleaseEvent(QMouseEvent* event) {
  raiseMouse(&UserControl1::MouseUp, event, event->button());
  // A left press let go over the control is its click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

void UserControl1::ReadProperties(const QVariantMap& bag) {
  emit ReadPropertiesEvent(bag);
  const auto get = [&](const char* name, const QVariant& def) { return bag.value(QLatin1String(name), def); };
  backColor_ = get("BackColor", 0).toInt();
  foreColor_ = get("ForeColor", 0).toInt();
  combo1_->setEnabled(get("Enabled", false).toBool());
  font_ = get("Font", font_).value<QFont>();
  appearance_ = static_cast<qint16>(get("Appearance", 0).toInt());
  backStyle_ = static_cast<qint16>(get("BackStyle", 0).toInt());
  borderStyle_ = static_cast<qint16>(get("BorderStyle", 0).toInt());
  const int listIndex = get("ListIndex", 0).toInt();
  const QString item0 = get("List0", QString()).toString();
  // Item 0 first, so a stored index 0 has an item to select.
  if (bag.contains(QStringLiteral("List0"))) {
    if (combo1_->count() == 0) combo1_->addItem(item0);
    else combo1_->setItemText(0, item0);
  }
  combo1_->setCurrentIndex(listIndex >= 0 && listIndex < combo1_->count() ? listIndex : -1);
  currentY_ = get("CurrentY", 0).toFloat();
  currentX_ = get("CurrentX", 0).toFloat();
  text1_->setText(get("Text", QString()).toString());
}

QVariantMap UserControl1::WriteProperties() const {
  QVariantMap bag;
  const auto put = [&](const char* name, const QVariant& v, const QVariant& def) {
    if (v != def) bag.insert(QLatin1String(name), v);
  };
  put("BackColor", backColor_, 0);
  put("ForeColor", foreColor_, 0);
  put("Enabled", combo1_->isEnabled(), false);
  const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
  if (font_ != ambient) bag.insert(QStringLiteral("Font"), font_);
  put("Appearance", int(appearance_), 0);
  put("BackStyle", int(backStyle_), 0);
  put("BorderStyle", int(borderStyle_), 0);
  put("ListIndex", combo1_->currentIndex(), 0);
  put("List0", combo1_->count() > 0 ? combo1_->itemText(0) : QString(), QString());
  put("CurrentY", double(currentY_), 0.0);
  put("CurrentX", double(currentX_), 0.0);
  put("Text", text1_->text(), QString());
  return bag;
}
