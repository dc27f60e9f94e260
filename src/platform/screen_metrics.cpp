/*
 * Caches twips per pixel for each axis, worked out on first read from the primary screen's logical
 * dpi. It falls back to 15 when the application has no GUI, there is no screen, or the dpi is not
 * positive. set overrides both cached values. reset zeroes them so the next read asks the screen
 * again.
 */
#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

namespace {
// A value of zero or less means "not yet worked out"; each reader then recomputes it.
int gX = 0;
int gY = 0;

int fromScreen(bool horizontal) {
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen() : nullptr;
  if (!screen) return 15;
  const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  if (!(dpi > 0)) return 15;
  // For example, 1440 / 96 = 15 and 1440 / 144 = 10.
  const int t = ScreenMetrics::roundHalfEven(1440.0 / dpi);
  return t > 0 ? t : 15;
}
}  // namespace

int ScreenMetrics::twipsPerPixelX() {
  if (gX <= 0) gX = fromScreen(true);
  return gX;
}
int ScreenMetrics::twipsPerPixelY() {
  if (gY <= 0) gY = fromScreen(false);
  return gY;
}
void ScreenMetrics::set(int x, int y) {
  gX = x;
  gY = y;
}
void ScreenMetrics::reset() { gX = gY = 0; }

int ScreenMetrics::roundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
  // Clamping keeps the cast to int defined for values beyond its range.
  if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}
