#include "generator/source_builder.h"

#include "platform/cp1252.h"

void SourceBuilder::note(const QString& object, const QString& field, const QString& value) {
  if (cp1252::holds(value)) return;
  const QString entry = object + QStringLiteral(": ") + field +
                        QStringLiteral(" holds characters outside Windows-1252; they are written as \"?\".");
  // A list's entries are one field.
  if (unencodable_.isEmpty() || unencodable_.last() != entry) unencodable_ << entry;
}

QString SourceBuilder::text(const QString& object, const char* field, const QString& value) {
  note(object, QLatin1StringView(field), value);
  return rapidqString(value);
}

QString rapidqString(const QString& text) {
  static const QLatin1StringView kQuote("\" + Chr$(34) + \"");
  static const QLatin1StringView kLineBreak("\" + Chr$(13) + Chr$(10) + \"");
  static const QLatin1StringView kReturn("\" + Chr$(13) + \"");
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('"')) {
      out += kQuote;
    } else if (c == QLatin1Char('\r')) {
      // CR LF is one break; a lone CR stays a lone CR.
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
        out += kLineBreak;
        ++i;
      } else {
        out += kReturn;
      }
    } else if (c == QLatin1Char('\n')) {
      // The design controls hold line feeds where the compiled program needs CR LF.
      out += kLineBreak;
    } else {
      out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QLatin1StringView truthText(bool value) { return value ? QLatin1StringView("True") : QLatin1StringView("False"); }
