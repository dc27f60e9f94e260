#pragma once
#include <QPoint>
#include <QRect>
#include <optional>

// The mouse cursor as the designer sees it during a drag: its last known screen position
// (taken from the mouse events, so synthetic events in tests move it too) and an optional
// confinement rectangle that every position is clamped to.
class CursorService {
 public:
  // The last position reported through track(), clamped; before any, QCursor::pos().
  static QPoint pos();
  // Records a position from a mouse event (global pixels); returns it clamped.
  static QPoint track(const QPoint& global);
  // Confines the cursor to `rect` (screen pixels, edges included); nullopt frees it.
  static void confine(const std::optional<QRect>& rect);
  static std::optional<QRect> confinement();
  // Forgets the position and the confinement (tests).
  static void reset();
};
