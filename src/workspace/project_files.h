#pragma once
#include <QString>

// Project save and open as the main window's commands reach them.
// PLACEHOLDER: project and form files are written and read by their own module, which
// replaces these bodies. Until then nothing is saved or opened; a save reports that it
// did not happen, so no command goes on as though the work were kept.

// Save Project: asks for a file name while the project is untitled, then saves.
// True only when the project was written.
bool mnuSave_Click();
bool mnuSaveAs_Click();
// Writes the project file and its forms to `path`; true when written.
bool GuardarProyecto(const QString& path);
void mnuSaveForm_Click();
void mnuSaveFormAs_Click();
