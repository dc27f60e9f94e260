// Selection handles, moving and resizing: the drag state of a design window.
#include <QMouseEvent>
#include <cmath>

#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/selection_handles.h"
#include "platform/cursor_service.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
constexpr int kHandlePixels = 7;

int vbButton(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}
Qt::MouseButton qtButton(int vb) {
  return vb == 1 ? Qt::LeftButton : vb == 2 ? Qt::RightButton : vb == 4 ? Qt::MiddleButton : Qt::NoButton;
}
}  // namespace

void DesignWindow::SetupHandles() {
  // 7 x 7 pixels whatever the two twips-per-pixel factors (ShowHandles works out the
  // handles' half sizes in twips from the same 7 pixels).
  for (int i = 0; i < 8; ++i) {
    if (!handles_[i]) handles_[i] = new SelectionHandle(i, this, surface());
    handles_[i]->resize(kHandlePixels, kHandlePixels);
    handles_[i]->raise();
  }
  handleTarget_ = nullptr;
}

QWidget* DesignWindow::handle(int i) const { return i >= 0 && i < 8 ? handles_[i] : nullptr; }

bool DesignWindow::handlesVisible() const {
  for (auto* h : handles_)
    if (h && !h->isHidden()) return true;
  return false;
}

QPointF DesignWindow::handlePosTwips(int i) const {
  return i >= 0 && i < 8 && handles_[i] ? handles_[i]->posTwips : QPointF();
}

QWidget* DesignWindow::rubberBand() const { return band_; }

void DesignWindow::ShowHandles(bool bShowHandles) {
  if (bShowHandles && handleTarget_ && handles_[0]) {
    // Around the rectangle the last drag applied, not the control itself.
    const double L = dragRect_.Left, T = dragRect_.Top, W = dragRect_.width(), H = dragRect_.height();
    const double hw = std::floor(kHandlePixels * ScreenMetrics::twipsPerPixelX() / 2.0);
    const double hh = std::floor(kHandlePixels * ScreenMetrics::twipsPerPixelY() / 2.0);
    const double px = ScreenMetrics::roundHalfEven(ScreenMetrics::twipsPerPixelX() * 0.5);
    const double py = ScreenMetrics::roundHalfEven(ScreenMetrics::twipsPerPixelY() * 0.5);
    const double col[3] = {L - hw + px, L + W / 2 - hw, L + W - hw - px};
    const double row[3] = {T - hh + py, T + H / 2 - hh, T + H - hh - py};
    // Column and row of handles 0..7, clockwise from the top-left corner.
    static const int kCol[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    static const int kRow[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    for (int i = 0; i < 8; ++i) {
      SelectionHandle* h = handles_[i];
      if (!h) continue;
      h->posTwips = QPointF(col[kCol[i]], row[kRow[i]]);
      h->move(ScreenMetrics::twipsToPixelsX(h->posTwips.x()), ScreenMetrics::twipsToPixelsX(h->posTwips.y()));
    }
  }
  for (auto* h : handles_)
    if (h) h->setVisible(bShowHandles);
  raiseHandles();
  surface()->update();
}

void DesignWindow::raiseHandles() {
  QList<QWidget*> run;
  for (auto* h : handles_)
    if (h) run.append(h);
  if (run.isEmpty()) return;
  // Each raise walks all the surface's children, thousands on a busy form. When the
  // handles are already one run in their order, the children after the run (a control
  // just made) going under it leave every child where raising each handle would.
  const QObjectList& children = surface()->children();
  const qsizetype at = children.lastIndexOf(run.first());
  bool oneRun = at >= 0 && at + run.size() <= children.size();
  for (qsizetype i = 0; oneRun && i < run.size(); ++i) oneRun = children[at + i] == run[i];
  const QObjectList after = oneRun ? children.mid(at + run.size()) : QObjectList();
  for (QObject* o : after)
    if (!o->isWidgetType() || static_cast<QWidget*>(o)->isWindow()) oneRun = false;
  if (!oneRun) {
    for (QWidget* h : run) h->raise();
    return;
  }
  for (QObject* o : after) static_cast<QWidget*>(o)->stackUnder(run.first());
}

void DesignWindow::DrawDragRect(bool visible) {
  if (!visible) {
    if (band_) band_->hide();
    return;
  }
  // Over the whole top-level window, which changes when the window is embedded.
  if (band_ && band_->parentWidget() != window()) delete band_.data();
  if (!band_) band_ = new RubberBand(window());
  band_->place(QRect(QPoint(dragRect_.Left, dragRect_.Top), QSize(dragRect_.width(), dragRect_.height())));
}

void DesignWindow::confineCursor() {
  // The window's outer rectangle, frame and caption included.
  const QWidget* f = frameWidget();
  const QRect outer = f->isWindow() ? f->frameGeometry() : QRect(f->mapToGlobal(QPoint(0, 0)), f->size());
  CursorService::confine(outer);
}

void DesignWindow::BeginDrag(DesignControl* control) {
  if (!control) return;
  ShowHandles(false);
  handleTarget_ = control;
  dragControl_ = control;
  const QPoint cursor = CursorService::pos();
  dragRect_.SetRectToCtrl(*control);
  dragRect_.TwipsToScreen(*control);
  grabOffset_ = cursor - QPoint(dragRect_.Left, dragRect_.Top);
  surface()->update();
  DrawDragRect(true);
  dragState_ = 1;
  dragButton_ = 1;
  releaseMouse();
  grabMouse();
  confineCursor();
}

void DesignWindow::picHandle_MouseDown(int index, int button) {
  // Only a visible handle around a live control can start a resize.
  if (!handleTarget_ || dragState_ != 0) return;
  dragRect_.SetRectToCtrl(*handleTarget_);
  dragRect_.TwipsToScreen(*handleTarget_);
  handleIndex_ = index;
  ShowHandles(false);
  dragState_ = 2;
  dragButton_ = button == 0 ? 1 : button;
  DrawDragRect(true);
  grabMouse();
  confineCursor();
}

void DesignWindow::Form_MouseMove() {
  if (dragState_ == 1) {
    const qint32 w = dragRect_.width(), h = dragRect_.height();
    const QPoint c = CursorService::pos();
    dragRect_.Left = c.x() - grabOffset_.x();
    dragRect_.Top = c.y() - grabOffset_.y();
    dragRect_.Right = dragRect_.Left + w;
    dragRect_.Bottom = dragRect_.Top + h;
    DrawDragRect(true);
  } else if (dragState_ == 2) {
    const QPoint c = CursorService::pos();
    CRect& r = dragRect_;
    switch (handleIndex_) {
      case 0: r.Left = c.x(); r.Top = c.y(); break;
      case 1: r.Top = c.y(); break;
      case 2: r.Right = c.x(); r.Top = c.y(); break;
      case 3: r.Right = c.x(); break;
      case 4: r.Right = c.x(); r.Bottom = c.y(); break;
      case 5: r.Bottom = c.y(); break;
      case 6: r.Left = c.x(); r.Bottom = c.y(); break;
      case 7: r.Left = c.x(); break;
      default: break;
    }
    DrawDragRect(true);
  }
}

void DesignWindow::endDrag() {
  DrawDragRect(false);
  if (handleTarget_) {
    // Every release writes the rectangle, a press that only selects included; the project
    // changes only when the control lands on other pixels than it had, which is all the
    // form file keeps of its place and size.
    const QRect before = handleTarget_->geometry();
    dragRect_.ScreenToTwips(*handleTarget_);
    dragRect_.SetCtrlToRect(*handleTarget_);
    if (handleTarget_->geometry() != before) markModified();
  }
  // A control deleted during the drag leaves no handles around the place it had.
  ShowHandles(handleTarget_ != nullptr);
  CursorService::confine(std::nullopt);
  releaseMouse();
  dragState_ = 0;
  dragButton_ = 0;
  setFocus();
}

void DesignWindow::Form_MouseUp(int button) {
  const auto& copyPaste = designHooks().setCopyPasteEnabled;
  if (copyPaste) copyPaste(NameObjet != QLatin1String("TransparentFrame"));
  if (dragState_ != 0 && button == dragButton_) endDrag();
  surface()->update();
  showSelectionInGrid();
}

void DesignWindow::showSelectionInGrid() {
  if (NameObjet != QLatin1String("Form"))
    for (const char* p : {"height", "left", "top", "width"}) ShowGeometry(NameObjet, QLatin1String(p));
  const auto& panel = designHooks().propertiesPanelVisible;
  if (!panel || panel()) {
    if (NameObjet == QLatin1String("Form")) {
      const int n = number();
      const auto& recs = project().FormRecs;
      MostrarPropiedades(QStringLiteral("Form"), n >= 0 && n < recs.size() ? recs[n].Name : QString());
    } else {
      MostrarPropiedades(NameObjet, ControlSel ? ControlSel->tag() : QString());
    }
  }
}

void DesignWindow::cancelDrag() {
  if (dragState_ == 0) return;
  DrawDragRect(false);
  CursorService::confine(std::nullopt);
  releaseMouse();
  dragState_ = 0;
  dragButton_ = 0;
  // Nothing was written; the handles go back around the control as it is.
  if (handleTarget_) {
    dragRect_.SetRectToCtrl(*handleTarget_);
    ShowHandles(true);
  }
}

void DesignWindow::DragEnd() {
  if (dragState_ != 0) {
    DrawDragRect(false);
    CursorService::confine(std::nullopt);
    releaseMouse();
  }
  handleTarget_ = nullptr;
  dragControl_ = nullptr;
  ShowHandles(false);
  dragState_ = 0;
  dragButton_ = 0;
}

void DesignWindow::mouseMoveEvent(QMouseEvent* event) {
  CursorService::track(event->globalPosition().toPoint());
  // A move without the button that holds the drag means its release was lost.
  if (dragState_ != 0 && !(event->buttons() & qtButton(dragButton_))) {
    cancelDrag();
    return;
  }
  Form_MouseMove();
}

void DesignWindow::mouseReleaseEvent(QMouseEvent* event) {
  CursorService::track(event->globalPosition().toPoint());
  Form_MouseUp(vbButton(event->button()));
}

namespace {
// Whether another of the form's controls stands above (`above`) or below `control` on the
// surface. The search starts at the near end: a control just made is the last child.
bool anotherControl(const QObjectList& children, const DesignControl* control, bool above) {
  const qsizetype at = above ? children.lastIndexOf(control) : children.indexOf(control);
  if (at < 0) return false;
  const qsizetype from = above ? at + 1 : 0, to = above ? children.size() : at;
  for (qsizetype i = from; i < to; ++i)
    if (auto* c = qobject_cast<const DesignControl*>(children[i]); c && c->index() >= 1) return true;
  return false;
}
}  // namespace

bool DesignWindow::bringToFront(DesignControl* control) {
  if (!control || control->designWindow() != this) return false;
  const bool moves = anotherControl(surface()->children(), control, true);
  // Above every other control, under the handles. When the handles are the top of the
  // stacking in their order (but for the control, as a control just made is), one step
  // under them is what raising the control and then each handle gives; each raise walks
  // all of the surface's children.
  if (QWidget* under = handlesOnTop(control)) {
    control->stackUnder(under);
  } else {
    control->raise();
    for (auto* h : handles_)
      if (h) h->raise();
  }
  return moves;
}

QWidget* DesignWindow::handlesOnTop(const QWidget* above) const {
  const QObjectList& children = surface()->children();
  qsizetype at = children.size();
  if (at > 0 && children.last() == above) --at;
  QWidget* first = nullptr;
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) {
    if (!*it) continue;
    if (at == 0 || children[--at] != *it) return nullptr;
    first = *it;
  }
  return first;
}

bool DesignWindow::sendToBack(DesignControl* control) {
  if (!control || control->designWindow() != this) return false;
  const bool moves = anotherControl(surface()->children(), control, false);
  control->lower();
  return moves;
}
