#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The texts of the project files that open reads: the project file (.tqp) and the
// old-version project (.ptq) that is converted into a form file and a project file.

// The project file lists the form files, one a line after the form number and the byte
// 0x95, and names the main form on a line "MF##" & its forms-list text.
struct ProjectFileContents {
  QStringList formFiles;  // as stored (a bare name or a path), in the file's order
  std::optional<QString> mainForm;
  // False when the text plainly is no project: a line begins with "[" as a form file's
  // records do, or it holds bytes that are not text (a picture). Any other line names a
  // form file, with or without its number.
  bool isProject = true;
};
ProjectFileContents parseProjectFile(const QString& text);

// An old-version project holds one form written like a form file whose object lines carry
// no user name in braces. The converted form file: every line, converted or not, ended by
// CR LF; an object line gets " {" its new name "} " after its first "]": Form, Item(k) for
// the k-th menu item line, the kind and the number for images and file streams,
// TransparentFrame, and otherwise the kind, "(", the number, ")".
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
