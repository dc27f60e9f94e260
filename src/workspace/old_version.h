#pragma once
#include <QString>
#include <optional>

// Old-version projects (.ptq): one form in one file, written like a form file whose object
// lines carry no user name in braces. Converting one writes a form file and a project file
// of this version beside it and opens them; the old file is left as it is.

// The form file's text: every line, converted or not, ended by CR LF. An object line gets
// " {" its new name "} " after its first "]": Form, Item(k) for the k-th menu item line,
// the kind and the number for images and file streams, TransparentFrame, and otherwise
// the kind, "(", the number, ")".
QString convertOldVersionText(const QString& oldText);

struct OldVersionTargets {
  QString formFile;     // the chosen path with ".ftq" for its extension
  QString projectFile;  // ... ".tqp"
};
// The files the conversion writes for a chosen old file: its name's last extension is
// replaced (or, without one, the extension added), whatever dots its folders hold.
OldVersionTargets oldVersionTargets(const QString& oldPath);

// The converted project: form 1 in the form file (its name only), Form as main form.
QString oldVersionProjectText(const QString& formFileName);

// File > Open Project Old Version: asks about unsaved work, for the old file, and before
// replacing a file of the names it writes. Nothing is written when the old file cannot be
// read, and the open project stays until both new files are written.
void mnuOpenOldVersion_Click();
// The conversion of the chosen file and the open of its new project; false when nothing
// was opened.
bool ConvertOldVersion(const QString& oldPath);
