#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Takes one form-file line apart from left to right. A value ends at the first closing tag
// after its own opening tag, so text inside a value (code such as IF Form1.Hint<>"" THEN,
// a declaration with <>STRING$) never passes for another field, and a field that a line
// lacks is simply not there: nothing is carried over from another line.
//
//   line   := "[" kind "]" { blanks ( "(" number ")" | "{" name "}" ) } { blanks tag "<" value ">" tag }
//
// The number and the name may come in either order (converted old-version files put the
// name first). A closing tag counts only where the line ends or a blank follows it.
namespace formfile {

struct ScannedField {
  QString tag;   // as written
  QString text;  // the raw value, marks not yet undone
};

struct ScannedLine {
  QString kind;
  std::optional<QString> number;  // the text between "(" and ")"
  std::optional<QString> name;    // the text between "{" and "}"
  QList<ScannedField> fields;     // in the order of the line
  bool cutShort = false;          // text that is no whole field follows the last one
};

// Where a value of that tag starting at `from` ends: the first ">" tag (letter case
// ignored) that ends the line or is followed by a blank; -1 when there is none.
qsizetype valueEndIn(const QString& line, const QString& tag, qsizetype from);

// nullopt for a line that is no record: it does not start with "[" or has no "]".
// Scanning stops at the first text that is no field; the fields before it are kept.
std::optional<ScannedLine> scanLine(const QString& line);

// The line's values for a table of tags: each field of the line, in the line's order, fills
// the first tag of the table that names it (letter case ignored) and is not filled yet, so
// a line written in another order loses nothing and a tag the table holds twice fills in
// turn; a field with no such tag left is skipped. nullopt where the line lacks the tag.
QList<std::optional<QString>> matchFields(const QStringList& tags, const ScannedLine& line);

}  // namespace formfile
