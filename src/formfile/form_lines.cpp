/*
 * Turns line tables into text and back. readFields gathers each field's plain value through its
 * getter, and composeLine wraps the values in head, tags and escapes. parseLine scans a line and
 * matches its fields to the table's tags, and applyFields hands the unescaped values to the
 * setters. inMode caches the per-mode field and tag lists on the LineSpec, and both directions use
 * them.
 */
#include "formfile/form_lines.h"

#include "formfile/line_scanner.h"

namespace formfile {
const LineSpec::InMode& LineSpec::inMode(Mode mode) const {
  InMode& m = inMode_[mode == Mode::FormFile ? 0 : 1];
  // The cache holds only while fields keeps the storage it was built from. A null data pointer
  // never counts as built.
  if (m.madeFrom == fields.constData() && m.madeFrom) return m;
  m = InMode{fields.constData(), {}, {}};
  for (const FieldSpec& f : fields) {
    // Snapshot drops formFileOnly fields, so a snapshot line's value indexes differ from those of
    // the file.
    if (mode == Mode::Snapshot && f.formFileOnly) continue;
    m.fields.append(&f);
    m.tags.append(f.tag);
  }
  return m;
}

QList<const FieldSpec*> LineSpec::fieldsIn(Mode mode) const { return inMode(mode).fields; }

QStringList LineSpec::tagsIn(Mode mode) const { return inMode(mode).tags; }

QString fieldValueOf(const FieldSpec& field, const QString& text) {
  // With lead " ", the text " 12" unescapes "12". Text without the lead is unescaped whole.
  const bool led = !field.lead.isEmpty() && text.startsWith(field.lead);
  return unescapeValue(field.escape, led ? text.mid(field.lead.size()) : text);
}

std::optional<QList<FieldValue>> readFields(const LineSpec& layout, const LineTarget& target, Mode mode) {
  QList<FieldValue> values;
  values.reserve(layout.fields.size());
  for (const FieldSpec* f : layout.fieldsIn(mode)) {
    std::optional<QString> v = f->get(target);
    // One unreadable field drops the whole line.
    if (!v) return std::nullopt;
    values.append({f, std::move(*v)});
  }
  return values;
}

void composeLineInto(QString& out, const LineSpec& layout, std::optional<int> number, const QString& name,
                     const QList<FieldValue>& values) {
  out += QLatin1Char('[');
  out += layout.kind;
  out += QLatin1Char(']');
  if (layout.numberGap) {
    out += *layout.numberGap;
    out += QLatin1Char('(');
    // A missing number is written as 0.
    out += QString::number(number.value_or(0));
    out += QLatin1Char(')');
  }
  if (layout.nameGap) {
    out += *layout.nameGap;
    out += QLatin1Char('{');
    out += name;
    out += QLatin1Char('}');
  }
  const QString* previous = nullptr;
  for (const FieldValue& v : values) {
    // A closing tag is written only when the next field starts, or after the loop for the last
    // field.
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
  out += layout.trailer;
}

QString composeLine(const LineSpec& layout, std::optional<int> number, const QString& name,
                    const QList<FieldValue>& values) {
  QString out;
  out.reserve(64 + 24 * values.size());
  composeLineInto(out, layout, number, name, values);
  return out;
}

ParsedLine parseLine(const LineSpec& layout, const QString& line, Mode mode) {
  ParsedLine parsed;
  const auto scanned = scanLine(line);
  const QList<const FieldSpec*> fields = layout.fieldsIn(mode);
  if (!scanned) {
    // A line that does not scan gets an empty kind and one nullopt per field, so applyFields sets
    // nothing.
    parsed.values.resize(fields.size());
    return parsed;
  }
  parsed.kind = scanned->kind;
  parsed.number = scanned->number;
  parsed.name = scanned->name;
  parsed.cutShort = scanned->cutShort;
  const QList<std::optional<QString>> texts = matchFields(layout.tagsIn(mode), *scanned);
  parsed.values.reserve(fields.size());
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (!texts[i]) {
      parsed.values.append(std::nullopt);
      continue;
    }
    parsed.values.append(fieldValueOf(*fields[i], *texts[i]));
  }
  return parsed;
}

QStringList applyFields(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& target, Mode mode) {
  QStringList refused;
  const QList<const FieldSpec*> fields = layout.fieldsIn(mode);
  for (qsizetype i = 0; i < fields.size() && i < parsed.values.size(); ++i) {
    // Snapshot mode restores only values that live on the proxy.
    if (mode == Mode::Snapshot && fields[i]->place != Place::Proxy) continue;
    // Fields the line lacks are skipped, not refused. A refusal is reported by the field's tag.
    if (parsed.values[i] && !fields[i]->set(target, *parsed.values[i])) refused << fields[i]->tag;
  }
  return refused;
}

}  // namespace formfile
