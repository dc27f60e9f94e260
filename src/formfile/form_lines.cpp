#include "formfile/form_lines.h"

namespace formfile {
namespace {
// The opener of a field: its tag and "<", not as the end of a longer tag ("DblClick<"
// holds "Click<").
qsizetype findOpener(const QString& line, const QString& tag, qsizetype from) {
  const QString opener = tag + QLatin1Char('<');
  for (qsizetype at = line.indexOf(opener, from, Qt::CaseInsensitive); at >= 0;
       at = line.indexOf(opener, at + 1, Qt::CaseInsensitive)) {
    if (at == 0 || !line[at - 1].isLetterOrNumber()) return at;
  }
  return -1;
}

// The text between `open` and the next `close` from `from`; `from` moves past it.
std::optional<QString> enclosed(const QString& line, QChar open, QChar close, qsizetype& from) {
  qsizetype at = from;
  while (at < line.size() && line[at] == QLatin1Char(' ')) ++at;
  if (at >= line.size() || line[at] != open) return std::nullopt;
  const qsizetype end = line.indexOf(close, at + 1);
  if (end < 0) return std::nullopt;
  from = end + 1;
  return line.mid(at + 1, end - at - 1);
}
}  // namespace

QList<const FieldSpec*> LineSpec::fieldsIn(Mode mode) const {
  QList<const FieldSpec*> out;
  out.reserve(fields.size());
  for (const FieldSpec& f : fields)
    if (mode == Mode::FormFile || !f.formFileOnly) out.append(&f);
  return out;
}

std::optional<QList<FieldValue>> readFields(const LineSpec& spec, const LineTarget& target, Mode mode) {
  QList<FieldValue> values;
  values.reserve(spec.fields.size());
  for (const FieldSpec* f : spec.fieldsIn(mode)) {
    std::optional<QString> v = f->get(target);
    if (!v) return std::nullopt;
    values.append({f, std::move(*v)});
  }
  return values;
}

void composeLineInto(QString& out, const LineSpec& spec, std::optional<int> number, const QString& name,
                     const QList<FieldValue>& values) {
  out += QLatin1Char('[');
  out += spec.kind;
  out += QLatin1Char(']');
  if (spec.numberGap) {
    out += *spec.numberGap;
    out += QLatin1Char('(');
    out += QString::number(number.value_or(0));
    out += QLatin1Char(')');
  }
  if (spec.nameGap) {
    out += *spec.nameGap;
    out += QLatin1Char('{');
    out += name;
    out += QLatin1Char('}');
  }
  const QString* previous = nullptr;
  for (const FieldValue& v : values) {
    if (previous) {
      out += QLatin1Char('>');
      out += *previous;
    }
    out += v.field->blanks;
    out += v.field->tag;
    out += QLatin1Char('<');
    out += v.field->lead;
    out += escapeValue(v.field->escape, v.value);
    previous = &v.field->tag;
  }
  if (previous) {
    out += QLatin1Char('>');
    out += *previous;
  }
  out += spec.trailer;
}

QString composeLine(const LineSpec& spec, std::optional<int> number, const QString& name,
                    const QList<FieldValue>& values) {
  QString out;
  out.reserve(64 + 24 * values.size());
  composeLineInto(out, spec, number, name, values);
  return out;
}

ParsedLine parseLine(const LineSpec& spec, const QString& line, Mode mode) {
  ParsedLine parsed;
  qsizetype pos = 0;
  if (line.startsWith(QLatin1Char('['))) {
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    if (close > 0) {
      parsed.kind = line.mid(1, close - 1);
      pos = close + 1;
    }
  }
  parsed.number = enclosed(line, QLatin1Char('('), QLatin1Char(')'), pos);
  parsed.name = enclosed(line, QLatin1Char('{'), QLatin1Char('}'), pos);
  for (const FieldSpec* f : spec.fieldsIn(mode)) {
    const qsizetype open = findOpener(line, f->tag, pos);
    if (open < 0) {
      parsed.values.append(std::nullopt);
      continue;
    }
    qsizetype start = open + f->tag.size() + 1;
    if (!f->lead.isEmpty() && line.mid(start, f->lead.size()) == f->lead) start += f->lead.size();
    const qsizetype end = line.indexOf(QLatin1Char('>') + f->tag, start, Qt::CaseInsensitive);
    if (end < 0) {
      parsed.values.append(std::nullopt);
      continue;
    }
    parsed.values.append(unescapeValue(f->escape, line.mid(start, end - start)));
    pos = end + 1 + f->tag.size();
  }
  return parsed;
}

QStringList applyFields(const LineSpec& spec, const ParsedLine& parsed, const LineTarget& target, Mode mode) {
  QStringList refused;
  const QList<const FieldSpec*> fields = spec.fieldsIn(mode);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i) {
    if (parsed.values[i] && !fields[i]->set(target, *parsed.values[i])) refused << fields[i]->tag;
  }
  return refused;
}

}  // namespace formfile
