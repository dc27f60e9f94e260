#pragma once
#include <QRect>
#include <Qt>
#include <QStringList>
#include <functional>

class QMenu;
class QToolButton;
class QWidget;

// Pieces the code-editing windows share: their designed places in twips, their toolbar
// buttons and their context menus.
int px(int twips);
int py(int twips);
QRect twipsRect(int left, int top, int width, int height);
QRect twipsRect(const QRect& twips);
// A toolbar button of a strip: 400 x 350 twips at Top 40, its picture named by its tool tip.
QToolButton* addToolButton(QWidget* strip, const QString& toolTip, int leftTwips, std::function<void()> onClick);
// Entries of a context menu, "-" for a separator line; choosing entry i calls choose(i).
void fillMenu(QMenu* menu, const QStringList& captions, const std::function<void(int)>& choose);

// Says why `window`'s text was not stored, then brings the window back in front, so the
// text can still be copied.
void refuseStoring(QWidget* window, const QString& why);

// The flags of a window that belongs to the main window: the window manager keeps it above
// its owner, so a click on the design form does not bury the code being edited.
Qt::WindowFlags ownedWindowFlags();
