#pragma once
#include <QString>
#include <optional>

// Opening a project: every form file its project file lists is read into a new form of the
// workspace (the file's text: project/project_file_text.h).

// File > Open Project: asks about unsaved work first, then for the project file. A file
// that cannot be read leaves the open project as it was.
void mnuOpen_Click();
// The first steps of both open commands: the question about unsaved work, then the open
// dialog with `filter`. nullopt when the command stops there.
std::optional<QString> askProjectToOpen(const QString& filter);

// Reads the project file at `path` and replaces the open project by it. False, with a
// message and the workspace untouched, when the file cannot be read.
bool openProjectFile(const QString& path);
