/*
 * Splits text into fields in one forward scan, taking quoted fields whole. dataFileFields joins a
 * data file's lines with CR LF and sends them through the same scan.
 */
#include "project/text_fields.h"

#include "project/data_files.h"

namespace {
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Moves past one separator: a comma, or a line end (CR LF counts once).
qsizetype skipSeparator(const QString& text, qsizetype i) {
  if (i >= text.size()) return i;
  // CR LF is consumed as one separator, so "a\r\nb" gives two fields rather than an empty one
  // between them.
  if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) return i + 2;
  return i + 1;
}
}  // namespace

QStringList textFields(const QString& text) {
  QStringList fields;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    while (i < n && isBlank(text[i])) ++i;
    if (i >= n) break;
    QString field;
    if (text[i] == QLatin1Char('"')) {
      // An unclosed quote runs to the end of the text: "abc with no closing quote gives abc.
      const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
      const qsizetype end = close < 0 ? n : close;
      field = text.mid(i + 1, end - i - 1);
      i = close < 0 ? n : close + 1;
      // Whatever stands between the closing quote and the next separator is dropped.
      while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i])) ++i;
    } else {
      const qsizetype start = i;
      while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i])) ++i;
      field = text.mid(start, i - start);
      while (!field.isEmpty() && isBlank(field.back())) field.chop(1);
    }
    fields << field;
    // Two commas in a row give an empty field, because the unquoted scan stops at once.
    i = skipSeparator(text, i);
  }
  return fields;
}

QStringList dataFileFields(const QString& fileName) {
  return textFields(readDataFileLines(fileName).join(QStringLiteral("\r\n")));
}
