#pragma once
#include <QPixmap>

#include "project/control_kinds.h"

class QStyle;
class QWidget;

// How the proxies look: the classic style of the RapidQ era and the 32 x 32 pictures of
// the icon kinds.
QStyle* classicStyle();
// Applies the classic style to a widget and everything under it.
void applyClassicStyle(QWidget* widget);
QPixmap iconKindPicture(ControlKind kind);
