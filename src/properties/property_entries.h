#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

#include "project/data_files.h"  // entryChoices

// The property list of a kind (Add004.tq): entries joined by LineMark, each a property
// name, one marker character that names the row's editor and, for a choice list, the
// choices joined by ChoiceMark.
namespace marker {
// The editor codes, one per marker byte 0x97..0x9F, 0xA1, 0xA2.
inline constexpr int None = 0;
inline constexpr int TrueFalse = 151;
inline constexpr int Bitmap = 152;
inline constexpr int Icon = 153;
inline constexpr int Font = 154;
inline constexpr int Color = 155;         // colour dialog starting from the row's value
inline constexpr int ColorNoStart = 156;  // colour dialog without a starting value
inline constexpr int Folder = 157;
inline constexpr int Choice = 158;
inline constexpr int Items = 159;
inline constexpr int AnyFile = 161;
inline constexpr int HtmlFile = 162;
// The character a code's marker byte becomes in memory.
QChar charOf(int code);
}  // namespace marker

// Length of an entry's property name, and the code of its marker; both 0 when no marker
// stands after the first character. Markers are looked for in a fixed order (the choice
// marker first), so a marker character inside a choice never hides the entry's own.
int LargoNombre(const QString& entry);
int TipoPropiedad(const QString& entry);
// The property name: the text before the marker, or the whole entry without one.
QString entryName(const QString& entry);

// The entries of a list text; empty entries (a trailing separator) are dropped.
QStringList splitEntries(const QString& listText);
// The entries of the kind's list (key compared without regard to case); nullopt when
// Add004.tq has no list for the kind.
std::optional<QStringList> kindEntries(const QString& kind);

// The text of choice `value` of the choice-list entry named `property` (whole name,
// any case) in the list of `kindKey`; empty when the list, the entry or the choice is
// missing.
QString choiceName(const QString& kindKey, const QString& property, int value);
QString NombreCursor(int value);           // the FORM list's cursor choices, for every kind
QString NombreAlignmentPopup(int value);   // the POPUPMENU list's alignment
QString NombreBorderStyle(const QString& kind, int value);  // the kind's own borderstyle
