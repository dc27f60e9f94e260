#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "formfile/form_text.h"
#include "project/control_kinds.h"

class DesignControl;
class DesignWindow;
struct FormRec;

// The lines of a form file, one table per kind of line. The writer walks a table to
// compose a line and the reader walks the same table to take it apart, so every field
// written is read back into the place it came from.
//
// Line grammar (all literals exact, blanks included):
//
//   line   := "[" kind "]" [ numberGap "(" number ")" ] [ nameGap "{" name "}" ] fields trailer
//   fields := { blanks tag "<" lead value ">" tag }
//
// The text between two values is therefore ">" previous tag, the next field's blanks and
// its tag and "<": ">Left   Top<". A field's value is escaped as its Escape says
// (form_text.h); the number is the control's own index (the form line: controls added
// since the window loaded), the name the control's user name,
// the form's or the item's name. The file is the form line, then for each written
// control an empty line and its line(s), the menu lines, an empty line and the
// declarations line, all ended by CR LF. Files are Windows-1252; the menu-edit snapshot
// is UTF-8 and leaves out the popup item lists and their [Sub] code lines.
namespace formfile {

enum class Mode { FormFile, Snapshot };

// The working values of a menu line: its title and item captions (without "...").
struct MenuLineValues {
  QString title;
  QStringList captions;
};

// What the fields of one line read from and write to.
struct LineTarget {
  int form = 0;                      // form number N (event keys)
  FormRec* formRec = nullptr;        // the form's record
  DesignWindow* window = nullptr;    // the form's design window
  DesignControl* control = nullptr;  // the proxy of a control line, else nullptr
  ControlKind kind = ControlKind::Button;  // the control's kind (which record list)
  int index = 0;                     // the control's own index: its records and event keys
  // The object part of the line's event keys: "Form" N "." object event. The control's
  // event key (design array and index), an item's name, or "" for the form itself.
  QString eventObject;
  MenuLineValues* menu = nullptr;    // [Menu] lines only
  Mode mode = Mode::FormFile;        // the file the line belongs to
};

// A field reads its value from the target as plain text (before escaping) and writes a
// plain text (after unescaping) back. A getter gives nullopt when the value cannot be
// read (no record, no proxy): the line is then not written. A setter gives false when
// the text does not fit (no number, out of range) or the target lacks the field.
using FieldGetter = std::function<std::optional<QString>(const LineTarget&)>;
using FieldSetter = std::function<bool(const LineTarget&, const QString&)>;

// Where a field's value lives. The menu-edit snapshot rebuilds only what lives on the
// controls' proxies: the window object, the records and the code stay as they are.
enum class Place { Record, Proxy, Window, Code };

struct FieldSpec {
  QString blanks;  // before the tag
  QString tag;
  Escape escape = Escape::None;
  FieldGetter get;
  FieldSetter set;
  bool formFileOnly = false;  // left out of the menu-edit snapshot
  QString lead;               // written between "<" and the value (a reader drops it)
  Place place = Place::Record;
  // A picture or icon file's path: the generated source writes it inside quotes.
  bool picturePath = false;
  // What the user knows the value by: its property-grid row ("Caption") or its event
  // ("OnClick"); empty for values the user never types. Editors find the field by it,
  // and a save that refuses the value names it.
  QString shown;
  // The value packs a list of menu or popup captions (form_lists.h), checked caption by
  // caption rather than whole.
  bool captionList = false;
};

struct LineSpec {
  QString kind;                      // the text in brackets
  std::optional<QString> numberGap;  // blanks between "]" and "("; nullopt: no number
  std::optional<QString> nameGap;    // blanks before "{"; nullopt: no name
  QList<FieldSpec> fields;
  QString trailer;                   // after the last closing tag
  // The fields a line carries in a mode, and their tags.
  QList<const FieldSpec*> fieldsIn(Mode mode) const;
  QStringList tagsIn(Mode mode) const;

  // Both lists are made once per mode and shared after: a reader asks for them at every
  // line. They hold for as long as `fields` is the list they were made from.
  struct InMode {
    const FieldSpec* madeFrom = nullptr;
    QList<const FieldSpec*> fields;
    QStringList tags;
  };
  mutable std::array<InMode, 2> inMode_{};
  const InMode& inMode(Mode mode) const;
};

// ---- the tables ----
const LineSpec& formLine();                     // [Form]
const LineSpec& controlLine(ControlKind kind);  // every kind, [PopUpMenu] included
const LineSpec& subLine();                      // [Sub]: a popup item's click code
const LineSpec& menuItemLine();                 // [MenuItem]: an item of the first menu
const LineSpec& itemMenuLine();                 // [ItemMenu]: an item of a later menu
const LineSpec& firstMenuLine();                // [Menu] of the first menu
const LineSpec& laterMenuLine();                // [Menu] of a later menu
const LineSpec& declarationsLine();             // [DeclarePbl]
// The table of a line kind as it stands in brackets (case-insensitive; "Menu" gives
// the later menus' table, which reads the first menu's line as well); nullptr if none.
const LineSpec* lineSpecOfKind(QStringView kind);

// ---- writing ----
// A value as it stands before escaping, with the field it belongs to: the writer checks
// each for what the file cannot carry.
struct FieldValue {
  const FieldSpec* field;
  QString value;
};
// The field values of a line in table order; nullopt when one cannot be read.
std::optional<QList<FieldValue>> readFields(const LineSpec& layout, const LineTarget& target, Mode mode);
// The line from its head and field values (escaped here), without its CR LF.
QString composeLine(const LineSpec& layout, std::optional<int> number, const QString& name,
                    const QList<FieldValue>& values);
// The same, appended to `out`.
void composeLineInto(QString& out, const LineSpec& layout, std::optional<int> number, const QString& name,
                     const QList<FieldValue>& values);

// ---- reading ----
// A reader takes a line apart with parseLine, finds its table by the kind in brackets
// (lineSpecOfKind), makes what the line describes (a control at the index its number
// gives, with a fresh record), points a LineTarget at it (for a control: form, record,
// proxy, kind, index and its event key as eventObject; for [Sub], [MenuItem] and
// [ItemMenu] lines the line's name as eventObject; for [Menu] lines a MenuLineValues)
// and hands both to applyFields.
struct ParsedLine {
  QString kind;
  std::optional<QString> number;  // the text between "(" and ")"
  std::optional<QString> name;    // the text between "{" and "}"
  // Per field of the table in the mode, in order: the unescaped value, or nullopt when
  // the line does not carry the field (an older file).
  QList<std::optional<QString>> values;
  bool cutShort = false;  // the line ends inside a field or with other text: the rest is lost
};
// Takes a line apart along its table (line_scanner.h): the line's fields from left to
// right, each given to the next field of the table with its tag (letter case ignored), so
// missing fields and other blanks are accepted and a value never passes for another field.
ParsedLine parseLine(const LineSpec& layout, const QString& line, Mode mode);
// A field's value from the text between its tags, its lead dropped and its marks undone.
QString fieldValueOf(const FieldSpec& field, const QString& text);
// Calls the setter of every field the line carries (in snapshot mode only those that
// live on the proxy); the names of the fields whose setter refused its value.
QStringList applyFields(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& target, Mode mode);

}  // namespace formfile
