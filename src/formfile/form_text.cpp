/*
 * Turns form-file values to and from their marked form and reads numbers from a line's text.
 * escapeValue and unescapeValue mirror each other kind by kind, except Plain, whose removed CR LF
 * pairs cannot come back, so unescapeValue returns such text unchanged. For numbers,
 * plainWholeNumber is the quick path of numericValue, wholeNumber rounds and bounds what
 * numericValue gives, and the 16- and 32-bit forms narrow that result.
 */
#include "formfile/form_text.h"

#include <cmath>
#include <limits>

namespace formfile {
namespace {
// Only spaces are trimmed; tabs and line breaks at the ends stay.
QString trimBlanks(const QString& s) {
  qsizetype begin = 0, end = s.size();
  while (begin < end && s[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && s[end - 1] == QLatin1Char(' ')) --end;
  return s.mid(begin, end - begin);
}

QString withMarks(QString s) {
  s.replace(QLatin1Char(','), kCommaMark);
  return s;
}

// Only CR LF pairs become the mark; a lone CR or LF stays in the value.
QString linesMarked(QString s) {
  s.replace(kCrLf, QString(kLineMark));
  return s;
}

QString marksUndone(QString s) {
  s.replace(kLineMark, kCrLf);
  s.replace(kCommaMark, QLatin1Char(','));
  return s;
}

bool isDigitIn(QChar c, int base) {
  // A character that is neither a digit nor a base-16 letter gets 99, never below the base; for
  // example 'f' becomes 'F', giving 15, which is below 16.
  const int d = c.isDigit() ? c.digitValue() : (base == 16 && c.isLetter() ? c.toUpper().unicode() - 'A' + 10 : 99);
  return d >= 0 && d < base;
}
}  // namespace

QString escapeValue(Escape escape, const QString& value) {
  switch (escape) {
    case Escape::None: return value;
    case Escape::Text:
    case Escape::MenuCode: return linesMarked(withMarks(value));
    // Trimming runs before CR LF becomes a mark, so blanks just before a closing CR LF stay.
    case Escape::Code: return linesMarked(trimBlanks(withMarks(value)));
    case Escape::Items: {
      QString s = value;
      return s.replace(QLatin1Char(','), kItemCommaMark);
    }
    case Escape::Plain: {
      QString s = value;
      // The pairs are dropped, not marked, so nothing can restore them on reading.
      return s.remove(kCrLf);
    }
  }
  return value;
}

QString unescapeValue(Escape escape, const QString& text) {
  switch (escape) {
    case Escape::Text:
    case Escape::MenuCode: return marksUndone(text);
    // Trims again, so a value read back equals keptValue of the value written.
    case Escape::Code: return trimBlanks(marksUndone(text));
    case Escape::Items: {
      QString s = text;
      return s.replace(kItemCommaMark, QLatin1Char(','));
    }
    default: return text;
  }
}

const QString& marksOf(Escape escape) {
  static const QString text = QString(kCommaMark) + kLineMark;
  static const QString items = QString(kItemCommaMark);
  static const QString none;
  switch (escape) {
    case Escape::Text:
    case Escape::Code:
    case Escape::MenuCode: return text;
    case Escape::Items: return items;
    default: return none;
  }
}

QString keptValue(Escape escape, const QString& value) {
  // What an event-code value comes back as after a write and a read, when it holds no mark
  // characters.
  return escape == Escape::Code ? trimBlanks(value) : value;
}

namespace {
// A plain whole number ("-12", "300"), as nearly every numeric field holds: read without
// the copies the general reading makes.
std::optional<double> plainWholeNumber(const QString& text) {
  const qsizetype sign = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  // At most 15 digits keeps the total below 10^15, so qint64 cannot overflow and the double is
  // exact; an empty text or a bare sign goes to the general reading.
  if (text.size() <= sign || text.size() - sign > 15) return std::nullopt;
  qint64 v = 0;
  for (qsizetype i = sign; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
  }
  return sign && text[0] == u'-' ? -double(v) : double(v);
}
}  // namespace

double numericValue(const QString& text) {
  if (const auto v = plainWholeNumber(text)) return *v;
  QString s;
  s.reserve(text.size());
  // Blanks anywhere are dropped, so "1 2" reads as 12.
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s += c;
  if (s.size() > 1 && s[0] == QLatin1Char('&')) {
    const QChar k = s[1].toUpper();
    const int base = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
    if (base) {
      qsizetype end = 2;
      while (end < s.size() && isDigitIn(s[end], base)) ++end;
      bool ok = false;
      // An empty digit run ("&H") or a value too big for qint64 fails toLongLong and gives 0;
      // "&HFF" gives 255.
      const qint64 v = s.mid(2, end - 2).toLongLong(&ok, base);
      return ok ? double(v) : 0.0;
    }
  }
  qsizetype i = 0;
  const auto digits = [&] {
    const qsizetype from = i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
  qsizetype mantissa = digits();
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    ++i;
    mantissa += digits();
  }
  // No digits at all, as in "." or "-", gives 0.
  if (mantissa == 0) return 0.0;
  qsizetype end = i;
  if (i < s.size() && QStringLiteral("EeDd").contains(s[i])) {
    ++i;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
    // An exponent letter without digits is not part of the number: "1E" reads as 1.
    if (digits() > 0) end = i;
  }
  QString number = s.left(end);
  number.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('e'));
  bool ok = false;
  const double v = number.toDouble(&ok);
  return ok ? v : (number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                       : std::numeric_limits<double>::infinity());
}

std::optional<qint64> wholeNumber(const QString& text, qint64 min, qint64 max) {
  // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
  const double v = std::nearbyint(numericValue(text));
  // The bounds are checked on the double, before the cast, so the cast never overflows.
  if (!std::isfinite(v) || v < double(min) || v > double(max)) return std::nullopt;
  return qint64(v);
}

std::optional<qint16> wholeNumber16(const QString& text) {
  const auto v = wholeNumber(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
  return v ? std::optional<qint16>(qint16(*v)) : std::nullopt;
}

std::optional<qint32> wholeNumber32(const QString& text) {
  const auto v = wholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  return v ? std::optional<qint32>(qint32(*v)) : std::nullopt;
}

}  // namespace formfile
