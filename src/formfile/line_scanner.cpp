#include "formfile/line_scanner.h"

namespace formfile {
namespace {
bool isTagChar(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

qsizetype skipBlanks(const QString& line, qsizetype at) {
  while (at < line.size() && line[at] == u' ') ++at;
  return at;
}

// The text between `open` at `at` and the next `close`; `at` moves past the close.
std::optional<QString> enclosed(const QString& line, qsizetype& at, QChar close) {
  const qsizetype end = line.indexOf(close, at + 1);
  if (end < 0) return std::nullopt;
  QString text = line.mid(at + 1, end - at - 1);
  at = end + 1;
  return text;
}

}  // namespace

qsizetype valueEndIn(const QString& line, const QString& tag, qsizetype from) {
  // Found from each ">" rather than by a case-blind search for ">" and the tag, which a
  // line of many fields pays for at every field.
  const QStringView text(line);
  for (qsizetype at = line.indexOf(u'>', from); at >= 0; at = line.indexOf(u'>', at + 1)) {
    const qsizetype after = at + 1 + tag.size();
    if (after > line.size()) return -1;
    if (text.sliced(at + 1, tag.size()).compare(tag, Qt::CaseInsensitive) == 0 &&
        (after == line.size() || line[after] == u' '))
      return at;
  }
  return -1;
}

std::optional<ScannedLine> scanLine(const QString& line) {
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype kindEnd = line.indexOf(u']');
  if (kindEnd < 0) return std::nullopt;
  ScannedLine out;
  out.fields.reserve(32);  // more than the longest line has: one allocation a line
  out.kind = line.mid(1, kindEnd - 1);

  qsizetype at = kindEnd + 1;
  for (;;) {
    const qsizetype next = skipBlanks(line, at);
    if (next >= line.size()) break;
    std::optional<QString>* slot = line[next] == u'(' ? &out.number : line[next] == u'{' ? &out.name : nullptr;
    if (!slot || slot->has_value()) break;
    qsizetype end = next;
    *slot = enclosed(line, end, line[next] == u'(' ? u')' : u'}');
    if (!slot->has_value()) break;
    at = end;
  }

  for (;;) {
    const qsizetype tagStart = skipBlanks(line, at);
    qsizetype tagEnd = tagStart;
    while (tagEnd < line.size() && isTagChar(line[tagEnd])) ++tagEnd;
    out.cutShort = tagStart < line.size();
    if (tagEnd == tagStart || tagEnd >= line.size() || line[tagEnd] != u'<') break;
    const QString tag = line.mid(tagStart, tagEnd - tagStart);
    const qsizetype valueStart = tagEnd + 1;
    const qsizetype valueEnd = valueEndIn(line, tag, valueStart);
    if (valueEnd < 0) break;
    out.cutShort = false;
    out.fields.append({tag, line.mid(valueStart, valueEnd - valueStart)});
    at = valueEnd + 1 + tag.size();
  }
  return out;
}

QList<std::optional<QString>> matchFields(const QStringList& tags, const ScannedLine& line) {
  QList<std::optional<QString>> values(tags.size());
  // Every tag before `open` is filled: a line in the table's order costs one compare a field.
  qsizetype open = 0;
  for (const ScannedField& field : line.fields) {
    while (open < tags.size() && values[open]) ++open;
    for (qsizetype j = open; j < tags.size(); ++j) {
      if (values[j] || tags[j].compare(field.tag, Qt::CaseInsensitive) != 0) continue;
      values[j] = field.text;
      break;
    }
  }
  return values;
}

}  // namespace formfile
