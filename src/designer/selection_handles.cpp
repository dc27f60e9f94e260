/*
 * Draws the eight resize squares around a selected control and the outline shown while a control
 * moves or resizes, and passes input on from them. Each handle picks its resize cursor from its
 * index and stays hidden until placed. Presses and keys go to its DesignWindow with buttons and
 * keys turned into the window's codes. The rubber band lets the mouse pass through and keeps the
 * raw screen rectangle it was given.
 */
#include "designer/selection_handles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "designer/design_window.h"
#include "platform/cursor_service.h"

namespace {
// Left gives 1, right 2, middle 4, any other button 0.
int vbButton(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
}  // namespace

SelectionHandle::SelectionHandle(int index, DesignWindow* window, QWidget* parent)
    : QWidget(parent), index_(index), window_(window) {
  static const Qt::CursorShape kCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
  // Masking with 7 keeps any index inside the table; opposite handles share a cursor, e.g. 0 and
  // 4.
  setCursor(kCursors[index & 7]);
  setFocusPolicy(Qt::ClickFocus);
  setObjectName(QStringLiteral("picHandle"));
  hide();
}

void SelectionHandle::paintEvent(QPaintEvent*) {
  // A white frame around a dark blue square.
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0, 0, 128));
}

void SelectionHandle::mousePressEvent(QMouseEvent* e) {
  CursorService::track(e->globalPosition().toPoint());
  window_->picHandle_MouseDown(index_, vbButton(e->button()));
  e->accept();
}

void SelectionHandle::keyPressEvent(QKeyEvent* e) {
  window_->controlKeyDown(nullptr, DesignWindow::vbKeyCode(*e), DesignWindow::vbShift(e->modifiers()));
}

RubberBand::RubberBand(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setObjectName(QStringLiteral("RubberBand"));
  hide();
}

void RubberBand::place(const QRect& global) {
  global_ = global;
  QRect r = global.normalized();
  // A flat rectangle, e.g. 0 wide, still shows as 2 pixels.
  r.setSize(r.size().expandedTo(QSize(2, 2)));
  setGeometry(QRect(parentWidget()->mapFromGlobal(r.topLeft()), r.size()));
  show();
  raise();
}

void RubberBand::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  // Insetting by 1 keeps the 2-pixel pen's whole stroke inside the widget.
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
