#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Opening a project: the project file (.tqp) lists the form files, one a line after the
// form number and the byte 0x95, and names the main form on a line "MF##" & its list text.
// Every listed form file is read into a new form of the workspace.

struct ProjectFileContents {
  QStringList formFiles;  // as stored (a bare name or a path), in the file's order
  std::optional<QString> mainForm;
};
ProjectFileContents parseProjectFile(const QString& text);

// File > Open Project: asks about unsaved work first, then for the project file. A file
// that cannot be read leaves the open project as it was.
void mnuOpen_Click();

// Reads the project file at `path` and replaces the open project by it. False, with a
// message and the workspace untouched, when the file cannot be read.
bool openProjectFile(const QString& path);
