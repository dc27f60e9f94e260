#pragma once
#include <QIcon>
#include <QString>

// The pictures of the toolbar, the toolboxes and the forms bar, drawn by the program.
// `name` is a button's tool tip or command ("New Projet", "Button", "Add New Form" ...);
// an unknown name gives a plain framed square.
QIcon toolIcon(const QString& name);
