#pragma once
#include <QString>
#include <QVariant>

class DesignControl;

// The grid's proxy properties by name, for code that copies a control's look without
// knowing the grid: "BorderStyle", "Appearance", "BackColor", "ForeColor", "Font",
// "WordWrap", "Stretch", and "Picture" (set only, from a stored picture path). A name the
// control's kind lacks reads as an invalid QVariant and sets nothing.
QVariant proxySheetValue(const DesignControl& control, const QString& name);
void setProxySheetValue(DesignControl& control, const QString& name, const QVariant& value);
