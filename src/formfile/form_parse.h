#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "formfile/form_lines.h"
#include "platform/message_text.h"

// The parse step of the form-file reader: a file's text becomes a plain description of its
// form (the lines it keeps with their kinds, indexes, names and field values, its menus and
// notes), with no window and no project state. Every check that leaves a line out or
// renames it is made here, so the build step (form_reader.h) only makes what the
// description holds.
namespace formfile {

// What the text says that the reader does not take as it stands, each note by the line
// it is about (counted from 0; -1 for the file as a whole). Only as many as a message
// lists are kept, so a file whose every line earns a note costs no more than those shown.
using ReadNotes = ListedLines;

// One line the build step makes something of, in file order.
struct FormEntry {
  enum class What { Control, ItemCode, Declarations };
  What what = What::Control;
  const LineSpec* layout = nullptr;
  ParsedLine line;
  qsizetype lineIndex = 0;
  ControlKind kind = ControlKind::Button;  // a control's
  // A control's index. In snapshot mode 0: the window's control of its name gives it.
  int index = 0;
  QString name;           // as it will stand: a control's user name, an item's or a menu's name
  bool menuItem = false;  // an item line of the menu bar (not a popup menu's [Sub] line)
};

// The menu bar as its lines come: the item names in file order and each [Menu] line's
// name, title and captions. The k-th item line and the k-th caption of all menus belong
// together.
struct MenuLines {
  QStringList itemNames;
  struct Menu {
    QString name;
    MenuLineValues values;
  };
  QList<Menu> menus;

  // The menu editor's lines of this bar, from which the store is made as the editor makes it.
  QStringList editorLines() const;
};

struct FormDescription {
  bool hasForm = false;
  qsizetype formLineIndex = 0;
  ParsedLine formLine;
  QString formName;  // as it will stand
  QList<FormEntry> entries;
  MenuLines menus;
  ReadNotes notes;
  // Snapshot mode: why the text is no copy of a form's lines; empty when it is one.
  QString refused;
};

struct ParseOptions {
  Mode mode = Mode::FormFile;
  // Whether a user name is taken outside the file; the file's own names are counted by the
  // parse. Unset: no name outside the file is taken.
  std::function<bool(const QString&)> nameTaken;
  // The name the form takes when its line gives none, or one that is no name.
  QString freeFormName = QStringLiteral("Form1");
};

FormDescription parseFormText(const QString& text, const ParseOptions& options = {});

// Whether a parsed line carries code in one of its event fields.
bool carriesCode(const LineSpec& layout, const ParsedLine& parsed, Mode mode);
// Applies a parsed line to `target`; each value that does not fit keeps its default and is
// noted against the line.
void applyNoted(const LineSpec& layout, const ParsedLine& parsed, const LineTarget& target, Mode mode,
                qsizetype lineIndex, ReadNotes& notes);

}  // namespace formfile
