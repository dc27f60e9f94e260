#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

#include "project/control_kinds.h"

class DesignControl;
class DesignWindow;

// The properties of a proxy control that the grid shows and sets by name and that no
// record holds: fonts, colours, tool tips and the per-kind flags and styles. One table
// says which kind has which; reading a property the kind lacks gives nullopt and
// setting it does nothing, so callers never guess. Colours are 0x00BBGGRR values; a
// negative value is a system colour (0x80000000 | index).
enum class ProxyFlag { AutoSize, Cancel, Default, WordWrap, Stretch };
enum class ProxyNumber { BackStyle, BorderStyle, Appearance };
enum class ProxyColor { Fore, Back };

bool hasProxyFlag(ControlKind kind, ProxyFlag flag);
bool hasProxyNumber(ControlKind kind, ProxyNumber number);
bool hasProxyColor(ControlKind kind, ProxyColor color);
bool hasProxyFont(ControlKind kind);

std::optional<bool> proxyFlag(const DesignControl* control, ProxyFlag flag);
bool setProxyFlag(DesignControl* control, ProxyFlag flag, bool on);
std::optional<int> proxyNumber(const DesignControl* control, ProxyNumber number);
bool setProxyNumber(DesignControl* control, ProxyNumber number, int value);
std::optional<qint32> proxyColor(const DesignControl* control, ProxyColor color);
bool setProxyColor(DesignControl* control, ProxyColor color, qint32 value);
// Labels and check boxes draw their background as the built program does: in their
// BackColor, the form's showing through only a label made transparent.
void showProxyBackground(DesignControl* control);
std::optional<QFont> proxyFont(const DesignControl* control);
bool setProxyFont(DesignControl* control, const QFont& font);
QString proxyToolTip(const DesignControl* control);
void setProxyToolTip(DesignControl* control, const QString& tip);

// The design window's own back colour (system button face until set).
qint32 formBackColor(const DesignWindow* window);
void setFormBackColor(DesignWindow* window, qint32 value);

// 0x00BBGGRR <-> QColor; a system colour maps to the running palette's colour.
QColor qColorOf(qint32 vbColor);
qint32 vbColorOf(const QColor& color);
