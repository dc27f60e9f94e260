#pragma once
#include <QString>
#include <QStringList>

#include "formfile/form_lines.h"
#include "platform/message_text.h"

class DesignWindow;

// The form-file reader: one form file into a new form of the project, with its design
// window, controls, records, event code, menus, popup menus and declarations. Every line
// goes through the table of its kind (form_lines.h), the same tables the writer walks, so
// a file the writer made reads back into the design it came from. It reads in two steps:
// the parse step (form_parse.h) turns the text into a description of the form, and the
// build step here makes the windows from it.
namespace formfile {

struct ReadOptions {
  Mode mode = Mode::FormFile;
  // Snapshot mode: the window whose controls are rebuilt from the menu-edit snapshot. The
  // window object, its form's record, code, menus, popup items and lock stay; each control
  // comes back at its own index, found by its name, with what lives on its proxy read from
  // its line, in its place in the stacking order. The snapshot must match the window's
  // shown controls one for one and give back every such value as the control holds it,
  // or nothing changes. Unused in form-file mode, where the form line makes a new form.
  DesignWindow* window = nullptr;
};

struct FormReadResult {
  // The form the file became; 0 when none was added (snapshot mode: when it was refused).
  int formNumber = 0;
  // What could not be taken as the file has it, one line a problem: "line n: ...", in
  // the order of the lines; at most as many as a message lists, the others counted.
  ListedLines notes;
};

// Reads a form file's text (marks as their Unicode characters); `path` is the file's.
FormReadResult readFormText(const QString& text, const QString& path, const ReadOptions& options = {});

}  // namespace formfile

// Reads the form file at `path` into the project as a new form; the file is read whole
// (a regular file of a sane size) and decoded from Windows-1252.
formfile::FormReadResult LeerForm(const QString& path);
