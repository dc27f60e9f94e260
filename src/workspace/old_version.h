#pragma once
#include <QString>

// Old-version projects (.ptq) are converted into a form file and a project file of this
// version beside the old file (project/project_file_text.h), which are then opened; the old
// file is left as it is.

// File > Open Project Old Version: asks about unsaved work, for the old file, and before
// replacing a file of the names it writes. Nothing is written when the old file cannot be
// read, and the open project stays until both new files are written.
void mnuOpenOldVersion_Click();
// The conversion of the chosen file and the open of its new project; false when nothing
// was opened.
bool ConvertOldVersion(const QString& oldPath);
