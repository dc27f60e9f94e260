/*
 * Reads typed property values leniently and formats numbers for the grid. lenientValue strips
 * blanks, tries an &H or &O number first, then hands the longest decimal prefix to strtod. toInt16
 * and toInt32 round that double and check its range, while numberText and singleText print whole
 * values without decimals.
 */
#include "properties/grid_numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace gridnum {
namespace {
// Because blanks are removed anywhere, "1 2" reads as 12; a carriage return is kept and ends the
// number.
QString withoutBlanks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) out += c;
  return out;
}

bool isDigitIn(QChar c, int base) {
  if (base == 16) return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
  if (base == 8) return c >= QLatin1Char('0') && c <= QLatin1Char('7');
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "&H"/"&O" numbers: up to four digits are a 16-bit value, up to eight a 32-bit one.
std::optional<double> radixValue(const QString& s) {
  if (s.size() < 2 || s[0] != QLatin1Char('&')) return std::nullopt;
  const QChar r = s[1].toUpper();
  const int base = r == QLatin1Char('H') ? 16 : r == QLatin1Char('O') ? 8 : 0;
  if (base == 0) return std::nullopt;
  qsizetype i = 2;
  while (i < s.size() && isDigitIn(s[i], base)) ++i;
  const QString digits = s.mid(2, i - 2);
  // A bare "&H" reads as zero, not as a failure.
  if (digits.isEmpty()) return 0.0;
  bool ok = false;
  const quint64 v = digits.toULongLong(&ok, base);
  // Too many digits for any field: an overflow, never the value of the last digits.
  if (!ok) return std::numeric_limits<double>::infinity();
  // "&HFFFF" has four digits and fits 16 bits, so it reads as -1. "&H0FFFF" has five digits, so it
  // reads as the 32-bit 65535.
  if (v <= 0xFFFF && digits.size() <= (base == 16 ? 4 : 6)) return double(qint16(quint16(v)));
  // Eight hex digits reach the sign bit: "&HFFFFFFFF" gives -1.
  if (v <= 0xFFFFFFFFull) return double(qint32(quint32(v)));
  return double(v);
}

// Length of the leading decimal number of s (0 when there is none).
qsizetype decimalPrefix(const QString& s) {
  qsizetype i = 0;
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
  qsizetype digits = 0;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    ++i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
    qsizetype j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
    const qsizetype start = j;
    while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) ++j;
    // An exponent without digits is left out: "2e" reads as 2, "2e3" as 2000.
    if (j > start) i = j;
  }
  return i;
}
}  // namespace

QString numberText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // Below 1e15 a whole double prints exactly through qint64, with no exponent: 3.0 gives "3".
  if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
  return QString::number(value, 'g', 15);
}

QString singleText(double value) {
  const float f = float(value);
  if (!std::isfinite(f)) return QStringLiteral("0");
  // Rounding to float first keeps only single-precision digits, so 1000/15 prints as 66.66666.
  if (f == std::floor(f) && std::fabs(f) < 1e7f) return QString::number(qint64(f));
  return QString::number(double(f), 'g', 7).replace(QStringLiteral("e+"), QStringLiteral("E+"))
      .replace(QStringLiteral("e-"), QStringLiteral("E-"));
}

double lenientValue(const QString& text) {
  const QString s = withoutBlanks(text);
  if (auto r = radixValue(s)) return *r;
  const qsizetype n = decimalPrefix(s);
  if (n == 0) return 0.0;
  QByteArray number = s.left(n).toLatin1();
  // strtod has no D exponent, so "1D3" is rewritten as "1e3" before parsing.
  number.replace('d', 'e').replace('D', 'e');
  // A number too large for a double stays infinite, so that every field refuses it.
  return std::strtod(number.constData(), nullptr);
}

bool hasLeadingNumber(const QString& text) {
  const QString s = withoutBlanks(text);
  // A leading "&" decides alone: "&H" counts as a number, "&5" does not.
  if (s.size() >= 2 && s[0] == QLatin1Char('&')) return radixValue(s).has_value();
  return decimalPrefix(s) > 0;
}

std::optional<qint16> int16Of(double value) {
  const double r = std::nearbyint(value);  // the default rounding mode: halves to even
  // An overflow's infinity and NaN fail here. 32767.5 rounds to even, which gives 32768, and that
  // is refused.
  if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
  return qint16(r);
}

std::optional<qint32> int32Of(double value) {
  const double r = std::nearbyint(value);
  if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return qint32(r);
}

std::optional<qint16> toInt16(const QString& text) { return int16Of(lenientValue(text)); }
std::optional<qint32> toInt32(const QString& text) { return int32Of(lenientValue(text)); }
}  // namespace gridnum
