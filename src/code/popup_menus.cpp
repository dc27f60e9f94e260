/*
 * Shows a menu through a replaceable runner kept in a function-local static; without one, the
 * menu's own exec runs it.
 */
#include "code/popup_menus.h"

#include <QMenu>

namespace {
std::function<void(QMenu&, const QPoint&)>& runner() {
  static std::function<void(QMenu&, const QPoint&)> r;
  return r;
}
}  // namespace

void runPopup(QMenu& menu, const QPoint& globalPos) {
  if (runner()) runner()(menu, globalPos);
  else menu.exec(globalPos);
}

void setPopupRunner(std::function<void(QMenu&, const QPoint&)> r) { runner() = std::move(r); }
