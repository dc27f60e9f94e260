// Grid dots and align-to-grid.
#include <cmath>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
constexpr double kGridStep = 10;

// The nearest 10-pixel line; halfway between two lines goes to the lower one (35 -> 30).
// Adding 0.0 turns the -0 that ceil gives for small negatives into 0.
double snapToGrid(double pixels) { return kGridStep * std::ceil(pixels / kGridStep - 0.5) + 0.0; }
}  // namespace

void DesignWindow::PintaPuntitos() {
  twipspixeles();
  Tag = QString::number(controlCount());
  SetupHandles();
  gridDots_ = true;
  surface()->update();
}

void DesignWindow::aligngrid() {
  ShowHandles(false);
  const double f = ScreenMetrics::twipsPerPixelX();
  // Controls already on the grid stay where they are: the command changes nothing then.
  bool moved = false;
  for (DesignControl* c : controls()) {
    if (c->isHidden()) continue;
    const double top = snapToGrid(c->top() / f) * f;
    const double left = snapToGrid(c->left() / f) * f;
    const QRect before = c->geometry();
    c->moveTwips(left, top, c->widthTwips(), c->heightTwips());
    moved = moved || c->geometry() != before;
    // The grid's rows follow the control they show.
    for (const char* p : {"left", "top"}) ShowGeometry(c->selectionKey(), QLatin1String(p));
  }
  if (moved) markModified();
}
