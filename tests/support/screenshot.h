#pragma once
#include <QString>

class QWidget;

// Renders a widget (offscreen too) into a PNG; creates the folder. False when it cannot
// be written.
bool saveScreenshot(QWidget* widget, const QString& path);
