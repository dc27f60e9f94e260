/*
 * Converts between Windows-1252 bytes and Qt text. Bytes below 0x80 and from 0xA0 to 0xFF stand
 * for the code point of equal value, and the 32 bytes between them go through the kHigh table in
 * both directions. decode and charOf map bytes to characters, encode maps back through byteOf and
 * writes '?' for whatever byteOf rejects, and holds and lacking are built on those two.
 */
#include "platform/cp1252.h"

#include <array>

namespace {
// 0x80..0x9F; the other bytes equal their Unicode code point.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the byte for one UTF-16 unit, or -1 when it has none; a unit from 0x80 to 0x9F is found
// only by a linear search of the table.
int byteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}
}  // namespace

namespace cp1252 {
QChar charOf(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
  return QChar(char16_t(byte));
}

QString decode(const QByteArray& bytes) {
  QString out;
  out.resize(bytes.size());
  QChar* dst = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) dst[i] = charOf(static_cast<unsigned char>(bytes[i]));
  return out;
}

QByteArray encode(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Skipping the low half leaves c as the high half, which byteOf rejects, so a whole pair
    // writes a single '?'.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;  // one '?' per character
    const int b = byteOf(c.unicode());
    out.append(b < 0 ? '?' : char(b));
  }
  return out;
}

bool holds(const QString& text) {
  // Most texts are plain ASCII, which every code page holds: no round trip for them.
  for (QChar c : text)
    if (c.unicode() >= 0x80) return decode(encode(text)) == text;
  // Reached only when every unit is below 0x80.
  return true;
}

QList<char32_t> lacking(const QString& text) {
  QList<char32_t> out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    char32_t point = c.unicode();
    // A valid pair is reported as its full code point; a lone surrogate is rejected by byteOf and
    // reported as its own unit value.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      point = QChar::surrogateToUcs4(c, text[++i]);
    else if (byteOf(c.unicode()) >= 0)
      continue;
    if (!out.contains(point)) out.append(point);
  }
  return out;
}
}  // namespace cp1252
