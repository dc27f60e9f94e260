#pragma once
#include <QString>

// Opening a project: every form file its project file lists is read into a new form of the
// workspace (the file's text: project/project_file_text.h).

// File > Open Project: asks about unsaved work first, then for the project file. A file
// that cannot be read leaves the open project as it was.
void mnuOpen_Click();

// Reads the project file at `path` and replaces the open project by it. False, with a
// message and the workspace untouched, when the file cannot be read.
bool openProjectFile(const QString& path);
