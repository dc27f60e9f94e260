#pragma once
#include <QString>
#include <optional>

// Numbers as the property grid shows and reads them: plain decimal text with "." as the
// decimal point, and the lenient reading of a typed value (its leading number, 0 if none).
namespace gridnum {
// Whole numbers without decimals, others with up to 15 significant digits.
QString numberText(double value);
// A single-precision quotient: at most seven significant digits (1000/15 -> "66.66666").
QString singleText(double value);
// The longest leading number of a text; blanks, tabs and line feeds are skipped
// anywhere, "&H" and "&O" start hexadecimal and octal numbers; 0 when there is none;
// infinite when the number is too large for a double, so that no field takes it.
double lenientValue(const QString& text);
// Whether the text starts with a number (after skipped blanks).
bool hasLeadingNumber(const QString& text);
// The lenient value rounded half to even into a field; nullopt when it does not fit.
std::optional<qint16> toInt16(const QString& text);
std::optional<qint32> toInt32(const QString& text);
std::optional<qint16> int16Of(double value);
std::optional<qint32> int32Of(double value);
}  // namespace gridnum
