#pragma once
#include <QChar>
#include <QString>
#include <optional>

// The characters a form file uses as marks and how values are escaped with them. Files
// are read and written as text whose marks are the Unicode characters of their
// Windows-1252 bytes; only the file edge encodes (see cp1252.h).
namespace formfile {

inline constexpr QChar kCommaMark(0x008D);      // byte 0x8D: "," in texts and code; ends list fields
inline constexpr QChar kLineMark(0x2022);       // byte 0x95: CR LF in texts and code; joins item lists
inline constexpr QChar kItemCommaMark(0x0152);  // byte 0x8C: "," inside an Items value
inline constexpr QChar kEntryEndMark(0x017D);   // byte 0x8E: between a popup sub-item's caption and name
inline constexpr QChar kCommaMark2(0x008F);     // byte 0x8F: ends a popup sub-item
inline const QString kCrLf = QStringLiteral("\r\n");

// How a value is escaped on its line.
enum class Escape {
  None,      // numbers and names: written as they stand
  Text,      // captions, texts, tips, declarations: "," -> CommaMark, CR LF -> LineMark
  Code,      // event code: as Text, and blanks trimmed at both ends
  MenuCode,  // menu-item code: as Text, blanks kept
  Items,     // item lists (entries joined by LineMark): "," -> ItemCommaMark
  Plain,     // texts the format keeps unescaped (paths, dialog, socket and frame texts): CR LF removed
};

QString escapeValue(Escape escape, const QString& value);
// The inverse, as a reader applies it ("Plain" and "None" give the text back unchanged).
QString unescapeValue(Escape escape, const QString& text);
// The mark characters that would not read back as themselves in a value of this escape.
const QString& marksOf(Escape escape);
// What a value of this escape is meant to come back as: event code without the blanks at
// its ends, which the file drops by design; any other value as it is.
QString keptValue(Escape escape, const QString& value);

// Numbers on a line. numericValue: the number at the start of the text (sign, digits,
// ".", an exponent with E or D, or &H / &O whole numbers; blanks inside are skipped),
// 0 when there is none. wholeNumber: that value rounded half to even, nullopt when it
// is not finite or outside [min, max].
double numericValue(const QString& text);
std::optional<qint64> wholeNumber(const QString& text, qint64 min, qint64 max);
std::optional<qint16> wholeNumber16(const QString& text);
std::optional<qint32> wholeNumber32(const QString& text);

}  // namespace formfile
