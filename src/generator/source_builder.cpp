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

namespace {
// A character a literal cannot hold as it stands: the quote would end it, a line break
// would end the line, and another control character (NUL, Ctrl+Z ...) may cut the source
// short or pass unseen.
bool spelledAsTerm(QChar c) { return c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7F; }
}  // namespace

QString rapidqString(const QString& text) {
  static const QLatin1StringView kLineBreak("Chr$(13) + Chr$(10)");
  QString out;
  out.reserve(text.size() + 2);
  out += QLatin1Char('"');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!spelledAsTerm(c)) {
      out += c;
      continue;
    }
    out += QLatin1StringView("\" + ");
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      out += kLineBreak;  // CR LF is one break; a lone CR stays a lone CR
      ++i;
    } else if (c == QLatin1Char('\n')) {
      out += kLineBreak;  // the design controls hold line feeds where the compiled program needs CR LF
    } else {
      out += QLatin1StringView("Chr$(") + QString::number(c.unicode()) + QLatin1Char(')');
    }
    out += QLatin1StringView(" + \"");
  }
  out += QLatin1Char('"');
  return out;
}

QLatin1StringView truthText(bool value) { return value ? QLatin1StringView("True") : QLatin1StringView("False"); }
