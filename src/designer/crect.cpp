/*
 * Converts a designer rectangle between a control's twips geometry and screen pixels, keeping
 * every edge within 32 bits. Each edge write goes through edge(), which rounds halves to even and
 * refuses non-finite or out-of-range values; the failing field is left unchanged and false is
 * returned. SetRectToCtrl stops at the first failure, so edges written before it keep their new
 * values. ScreenToTwips works on a copy and changes nothing unless all four edges succeed.
 * SetCtrlToRect normalizes first, then applies the size rules of the control's kind.
 */
#include "designer/crect.h"

#include <cmath>
#include <limits>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"

namespace {
// A value that fits a 32-bit edge, rounded halves to even; nullopt on overflow.
std::optional<qint32> edge(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = std::nearbyint(v);  // default rounding mode: halves to even
  // Example: 2.5 rounds to 2, 3.5 to 4, and 2147483648.0 fails.
  if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(r);
}
bool assign(qint32& field, double v) {
  const auto e = edge(v);
  if (!e) return false;
  field = *e;
  return true;
}
}  // namespace

// The sum is formed in double, so a large qint64 width cannot overflow integer arithmetic; a
// result outside 32 bits returns false and leaves Right unchanged.
bool CRect::setWidth(qint64 newWidth) { return assign(Right, double(Left) + double(newWidth)); }
bool CRect::setHeight(qint64 newHeight) { return assign(Bottom, double(Top) + double(newHeight)); }

bool CRect::SetRectToCtrl(const DesignControl& ctl) {
  return assign(Left, ctl.left()) && assign(Top, ctl.top()) && assign(Right, ctl.left() + ctl.widthTwips()) &&
         assign(Bottom, ctl.top() + ctl.heightTwips());
}

void CRect::SetCtrlToRect(DesignControl& ctl) {
  // A rectangle dragged up or left is swapped first, so width and height are not negative.
  NormalizeRect();
  // The rules follow the kind of the control being placed: icons keep their size, a text
  // box keeps its height.
  double w = width(), h = height();
  const ControlKind kind = ctl.kind();
  if (kindInfo(kind).iconKind) {
    w = ctl.widthTwips();
    h = ctl.heightTwips();
  } else if (kind == ControlKind::TextBox) {
    h = ctl.heightTwips();
  }
  ctl.moveTwips(Left, Top, w, h);
}

bool CRect::ScreenToTwips(const DesignControl& ctl) {
  const QWidget* container = ctl.parentWidget();
  if (!container) return false;
  // Example: at 15 twips per pixel, a point 10 pixels into the container becomes 150 twips.
  const int f = ScreenMetrics::twipsPerPixelX();
  const QPoint lt = container->mapFromGlobal(QPoint(Left, Top));
  const QPoint rb = container->mapFromGlobal(QPoint(Right, Bottom));
  CRect r = *this;
  if (!assign(r.Left, double(lt.x()) * f) || !assign(r.Top, double(lt.y()) * f) ||
      !assign(r.Right, double(rb.x()) * f) || !assign(r.Bottom, double(rb.y()) * f))
    return false;
  *this = r;
  return true;
}

bool CRect::TwipsToScreen(const DesignControl& ctl) {
  const QWidget* container = ctl.parentWidget();
  // Without a container the rectangle stays in twips and false is returned.
  if (!container) return false;
  const double f = ScreenMetrics::twipsPerPixelX();
  const QPoint lt = container->mapToGlobal(
      QPoint(ScreenMetrics::roundHalfEven(Left / f), ScreenMetrics::roundHalfEven(Top / f)));
  const QPoint rb = container->mapToGlobal(
      QPoint(ScreenMetrics::roundHalfEven(Right / f), ScreenMetrics::roundHalfEven(Bottom / f)));
  Left = lt.x();
  Top = lt.y();
  Right = rb.x();
  Bottom = rb.y();
  return true;
}

void CRect::NormalizeRect() {
  if (Left > Right) std::swap(Left, Right);
  if (Top > Bottom) std::swap(Top, Bottom);
}

// A point on Right or Bottom is outside, so two rectangles sharing an edge never both contain it.
bool CRect::PtInRect(double x, double y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
