#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Windows-1252 at the file edge. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 characters of the same value, so
// the separator bytes of our file formats survive a round trip.
namespace cp1252 {
QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
// True when every character of the text has a byte in the code page.
bool holds(const QString& text);
// The characters of the text that have no byte in the code page, each once, in the order
// they first stand; a lone surrogate counts as a character of its own.
QList<char32_t> lacking(const QString& text);
// The character a single file byte stands for.
QChar charOf(unsigned char byte);
}
