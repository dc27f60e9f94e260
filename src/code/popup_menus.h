#pragma once
#include <QPoint>
#include <functional>

class QMenu;

// Pops up a context or choice menu of the code windows at a screen point. Tests replace
// the runner, so no menu ever waits for a choice there.
void runPopup(QMenu& menu, const QPoint& globalPos);
void setPopupRunner(std::function<void(QMenu&, const QPoint&)> runner);
