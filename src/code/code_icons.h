#pragma once
#include <QIcon>
#include <QString>

// The pictures of the code windows' toolbars and of the procedures bar's buttons, drawn
// by the program; `name` is the button's tool tip ("Open Code", "UnDo" ...) or "Object".
QIcon codeIcon(const QString& name);
