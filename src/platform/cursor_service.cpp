/*
 * Keeps one process-wide cursor state, a last tracked position and an optional clip rectangle, in
 * a function-local static that every member reads; each position handed out passes through clamp.
 */
#include "platform/cursor_service.h"

#include <QCursor>
#include <algorithm>

namespace {
struct State {
  std::optional<QPoint> last;
  std::optional<QRect> clip;
};
State& state() {
  static State s;
  return s;
}
QPoint clamp(QPoint p) {
  if (const auto& c = state().clip) {
    p.setX(std::clamp(p.x(), c->left(), c->right()));
    p.setY(std::clamp(p.y(), c->top(), c->bottom()));
  }
  return p;
}
}  // namespace

QPoint CursorService::pos() { return clamp(state().last.value_or(QCursor::pos())); }

QPoint CursorService::track(const QPoint& global) {
  state().last = clamp(global);
  return *state().last;
}

void CursorService::confine(const std::optional<QRect>& rect) {
  state().clip = rect;
  // Setting a new clip pulls an already tracked position inside it at once, so the stored value
  // itself lies within the rectangle.
  if (rect && state().last) state().last = clamp(*state().last);
}

std::optional<QRect> CursorService::confinement() { return state().clip; }

void CursorService::reset() { state() = State{}; }
