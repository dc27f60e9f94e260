#pragma once
#include <QRect>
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
