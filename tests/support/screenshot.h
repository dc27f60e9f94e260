#pragma once
#include <QString>

class QWidget;

// Renders a widget (offscreen too) into a PNG; creates the folder. False when it cannot
// be written.
bool saveScreenshot(QWidget* widget, const QString& path);
// Where a test keeps its picture `name`: the folder named by TARVELLE_SCREENSHOTS (docs/ when
// the pictures are to be renewed), else a temporary folder, so a test run never edits the tree.
QString screenshotPath(const QString& name);
