/*
 * Keeps the look properties that only the grid knows as dynamic Qt properties on each proxy
 * control, and mirrors every change onto its widgets. The has* functions form the per-kind table.
 * Each getter checks that table, then reads the stored property or falls back to the kind's
 * default. Each setter checks it, stores the value and redraws through showFlag, showNumber or
 * paint. Colours travel as signed 32-bit values that qColorOf and vbColorOf convert, with negative
 * ones looked up in the application palette. The form's own back colour is kept the same way on
 * the design window.
 */
#include "designer/proxy_properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

#include "designer/design_control.h"
#include "designer/design_window.h"

namespace {
using K = ControlKind;

// System colours of the classic palette that the proxies start with.
constexpr qint32 kButtonFace = qint32(0x8000000F);
constexpr qint32 kWindow = qint32(0x80000005);
constexpr qint32 kWindowText = qint32(0x80000008);
constexpr qint32 kButtonText = qint32(0x80000012);

// A linear scan of a short literal list, used for the kind sets below.
bool isListed(K kind, std::initializer_list<K> kinds) {
  for (K k : kinds)
    if (k == kind) return true;
  return false;
}

const char* keyOf(ProxyFlag f) {
  switch (f) {
    case ProxyFlag::AutoSize: return "tarvelle_AutoSize";
    case ProxyFlag::Cancel: return "tarvelle_Cancel";
    case ProxyFlag::Default: return "tarvelle_Default";
    case ProxyFlag::WordWrap: return "tarvelle_WordWrap";
    case ProxyFlag::Stretch: return "tarvelle_Stretch";
  }
  return "";
}

const char* keyOf(ProxyNumber n) {
  switch (n) {
    case ProxyNumber::BackStyle: return "tarvelle_BackStyle";
    case ProxyNumber::BorderStyle: return "tarvelle_BorderStyle";
    case ProxyNumber::Appearance: return "tarvelle_Appearance";
  }
  return "";
}

const char* keyOf(ProxyColor c) { return c == ProxyColor::Fore ? "tarvelle_ForeColor" : "tarvelle_BackColor"; }

int defaultNumber(K kind, ProxyNumber n) {
  // BackStyle and Appearance default to 1 for every kind. BorderStyle defaults to 1 only for the
  // text and HTML kinds, so a label or image starts with 0.
  if (n == ProxyNumber::BackStyle || n == ProxyNumber::Appearance) return 1;
  return isListed(kind, {K::TextBox, K::RichTextBox, K::HtmlViewer}) ? 1 : 0;
}

qint32 defaultColor(K kind, ProxyColor c) {
  // Window-like kinds start with a kWindow back and the rest with kButtonFace; only Button starts
  // with kButtonText. All these defaults are negative, so qColorOf takes them from the running
  // palette.
  const bool windowLike = isListed(kind, {K::TextBox, K::RichTextBox, K::ListBox, K::ComboBox, K::HtmlViewer});
  if (c == ProxyColor::Back) return windowLike ? kWindow : kButtonFace;
  return kind == K::Button ? kButtonText : kWindowText;
}

// index is the low byte of a negative colour; any index not listed falls back to the Button role.
QPalette::ColorRole systemRole(int index) {
  switch (index) {
    case 5: return QPalette::Base;
    case 8: return QPalette::Text;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 18: return QPalette::ButtonText;
    case 17: return QPalette::PlaceholderText;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Button;
  }
}

// The kinds the built program draws on a box of their colour, whatever the form's.
bool drawsBackground(K kind) { return kind == K::Label || kind == K::CheckBox || kind == K::OptionButton; }

// Gives the widget a background of that colour, filled or left open.
void fillBack(QWidget* w, const QColor& color, bool filled) {
  // All three background roles get the colour, so the widget fills with it whichever of them is
  // its background role.
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, color);
  w->setPalette(pal);
  // With filled false the colour stays in the palette but is not painted, so the parent shows
  // through.
  w->setAutoFillBackground(filled);
}

// Shows a colour on the proxy's look; a system colour brings back the style's own.
void paint(DesignControl* control, ProxyColor c, qint32 value) {
  // For these three kinds the back colour goes through showProxyBackground, which also weighs
  // BackStyle. The setter stores the value first, so the new colour is the one read back.
  if (c == ProxyColor::Back && drawsBackground(control->kind())) return showProxyBackground(control);
  // The colour goes on the inner widget when there is one, and on the control itself otherwise.
  QWidget* w = control->inner() ? control->inner() : control;
  const QColor color = qColorOf(value);
  if (c == ProxyColor::Back) return fillBack(w, color, true);
  QPalette pal = w->palette();
  // The fore colour goes to all three text roles, for the same reason the back colour goes to
  // three background roles.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, color);
  w->setPalette(pal);
}

void showFlag(DesignControl* control, ProxyFlag f, bool on) {
  QWidget* w = control->inner();
  if (f == ProxyFlag::Default) {
    // qobject_cast gives null for another widget type or a missing inner widget, and then the flag
    // is only stored. AutoSize and Cancel have no branch here, so they are only stored too.
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setDefault(on);
  } else if (f == ProxyFlag::WordWrap) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(on);
  } else if (f == ProxyFlag::Stretch) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setScaledContents(on);
  }
}

void showNumber(DesignControl* control, ProxyNumber n, int value) {
  QWidget* w = control->inner();
  // Only kinds drawn on a box of their colour have a back style.
  if (n == ProxyNumber::BackStyle) {
    showProxyBackground(control);
  } else if (auto* f = qobject_cast<QFrame*>(w); f && control->kind() != K::Image) {
    f->setFrameStyle(value != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  }
}
}  // namespace

bool hasProxyFlag(ControlKind kind, ProxyFlag flag) {
  // Each flag belongs to exactly one kind. Any other kind gives false, and then the getter answers
  // nullopt and the setter does nothing.
  switch (flag) {
    case ProxyFlag::AutoSize: return kind == K::Label;
    case ProxyFlag::Cancel:
    case ProxyFlag::Default: return kind == K::Button;
    case ProxyFlag::WordWrap: return kind == K::Label;
    case ProxyFlag::Stretch: return kind == K::Image;
  }
  return false;
}

bool hasProxyNumber(ControlKind kind, ProxyNumber number) {
  switch (number) {
    case ProxyNumber::BackStyle: return kind == K::Label;
    case ProxyNumber::BorderStyle: return isListed(kind, {K::TextBox, K::RichTextBox, K::Label, K::Image, K::HtmlViewer});
    case ProxyNumber::Appearance: return kind == K::ListBox;
  }
  return false;
}

bool hasProxyColor(ControlKind kind, ProxyColor color) {
  // Image has no colours at all; the icon kinds keep a back colour but have no fore colour.
  if (kind == K::Image) return false;
  if (color == ProxyColor::Back) return true;
  return !kindInfo(kind).iconKind;
}

bool hasProxyFont(ControlKind kind) { return kind != K::Image && !kindInfo(kind).iconKind; }

std::optional<bool> proxyFlag(const DesignControl* control, ProxyFlag flag) {
  if (!control || !hasProxyFlag(control->kind(), flag)) return std::nullopt;
  // A flag never set reads as false, the conversion of an invalid QVariant.
  return control->property(keyOf(flag)).toBool();
}

bool setProxyFlag(DesignControl* control, ProxyFlag flag, bool on) {
  if (!control || !hasProxyFlag(control->kind(), flag)) return false;
  control->setProperty(keyOf(flag), on);
  showFlag(control, flag, on);
  return true;
}

std::optional<int> proxyNumber(const DesignControl* control, ProxyNumber number) {
  if (!control || !hasProxyNumber(control->kind(), number)) return std::nullopt;
  const QVariant v = control->property(keyOf(number));
  // A property never written is invalid, so the kind's default is reported without being stored.
  return v.isValid() ? v.toInt() : defaultNumber(control->kind(), number);
}

bool setProxyNumber(DesignControl* control, ProxyNumber number, int value) {
  if (!control || !hasProxyNumber(control->kind(), number)) return false;
  // Setting the default on an untouched control stores and redraws nothing, yet still reports
  // success. Once any value is stored, every later set is written and shown.
  if (!control->property(keyOf(number)).isValid() && value == defaultNumber(control->kind(), number)) return true;
  control->setProperty(keyOf(number), value);
  showNumber(control, number, value);
  return true;
}

std::optional<qint32> proxyColor(const DesignControl* control, ProxyColor color) {
  if (!control || !hasProxyColor(control->kind(), color)) return std::nullopt;
  const QVariant v = control->property(keyOf(color));
  // toInt keeps the sign, so a stored system colour comes back negative.
  return v.isValid() ? qint32(v.toInt()) : defaultColor(control->kind(), color);
}

bool setProxyColor(DesignControl* control, ProxyColor color, qint32 value) {
  if (!control || !hasProxyColor(control->kind(), color)) return false;
  // A proxy that still shows its kind's own look keeps it when given the value that look
  // stands for (a control read back from a file, rebuilt by a menu edit): its style's
  // drawing is that value, and painting it anew would fill a background the style leaves open.
  if (!control->property(keyOf(color)).isValid() && value == defaultColor(control->kind(), color)) return true;
  // The value is stored before paint, because paint may hand off to showProxyBackground, which
  // reads the stored value back.
  control->setProperty(keyOf(color), value);
  paint(control, color, value);
  return true;
}

void showProxyBackground(DesignControl* control) {
  QWidget* w = control ? control->inner() : nullptr;
  // Returns for other kinds and for a control without an inner widget. The three remaining kinds
  // all have a back colour, so the optional dereferenced below holds a value. Only Label has
  // BackStyle, so a check box or option button gets value_or(1) and stays filled; only a label
  // with BackStyle 0 is left open.
  if (!w || !drawsBackground(control->kind())) return;
  // An explicit colour: the form's own would otherwise come through the palette.
  fillBack(w, qColorOf(*proxyColor(control, ProxyColor::Back)),
           proxyNumber(control, ProxyNumber::BackStyle).value_or(1) != 0);
}

std::optional<QFont> proxyFont(const DesignControl* control) {
  if (!control || !hasProxyFont(control->kind())) return std::nullopt;
  return control->userFont();
}

bool setProxyFont(DesignControl* control, const QFont& font) {
  if (!control || !hasProxyFont(control->kind())) return false;
  control->setUserFont(font);
  return true;
}

QString proxyToolTip(const DesignControl* control) { return control ? control->toolTip() : QString(); }
void setProxyToolTip(DesignControl* control, const QString& tip) {
  if (control) control->setToolTip(tip);
}

qint32 formBackColor(const DesignWindow* window) {
  if (!window) return kButtonFace;
  // Kept as a dynamic property on the window, just like a control's colours; until it is set, the
  // window reads as kButtonFace.
  const QVariant v = window->property("tarvelle_BackColor");
  return v.isValid() ? qint32(v.toInt()) : kButtonFace;
}

void setFormBackColor(DesignWindow* window, qint32 value) {
  if (!window) return;
  window->setProperty("tarvelle_BackColor", value);
  // The colour goes on the drawing surface when there is one. Autofill makes the palette's Window
  // colour actually paint.
  QWidget* w = window->surface() ? window->surface() : window;
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, qColorOf(value));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QColor qColorOf(qint32 vbColor) {
  // A negative value has its top bit set. Its low byte picks a role, and the colour is read from
  // the application palette at the time of the call.
  if (vbColor < 0) return QApplication::palette().color(systemRole(vbColor & 0xFF));
  const quint32 v = quint32(vbColor);
  // Red is the low byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF, while the top byte
  // is ignored.
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 vbColorOf(const QColor& color) {
  // The inverse of the positive branch. Alpha is dropped and the result is never negative, so no
  // QColor maps back to a system colour.
  return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}
