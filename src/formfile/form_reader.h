#pragma once
#include <QString>
#include <QStringList>

#include "formfile/form_lines.h"

class DesignWindow;

// The form-file reader: one form file into a new form of the project, with its design
// window, controls, records, event code, menus, popup menus and declarations. Every line
// goes through the table of its kind (form_lines.h), the same tables the writer walks, so
// a file the writer made reads back into the design it came from.
namespace formfile {

struct ReadOptions {
  Mode mode = Mode::FormFile;
  // Snapshot mode: the window whose controls are rebuilt; it keeps its form, record and
  // event keys. Unused in form-file mode, where the form line makes a new form.
  DesignWindow* window = nullptr;
};

struct FormReadResult {
  int formNumber = 0;  // the form the file became; 0 when none was added
  // What could not be taken as the file has it, one entry a problem: "line n: ...".
  QStringList notes;
};

// Reads a form file's text (marks as their Unicode characters); `path` is the file's.
FormReadResult readFormText(const QString& text, const QString& path, const ReadOptions& options = {});

}  // namespace formfile

// Reads the form file at `path` into the project as a new form; the file is read whole
// (a regular file of a sane size) and decoded from Windows-1252.
formfile::FormReadResult LeerForm(const QString& path);
