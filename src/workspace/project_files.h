#pragma once
#include <QString>

// Project save and Save Form as the main window's commands reach them.
//
// The project file (.tqp) is Windows-1252, every line ended by CR LF: one line per live
// form in ascending form number, the number, the byte 0x95 and the form file (its bare
// name when it lies in the project's folder, else its whole path, empty without one);
// then "MF##" and the main form as the forms list shows it.
//
// A save writes every file of the command whole or not at all: all of them are staged
// and checked first, and only then replace the old ones. A failure shows a message and
// leaves the project unsaved; a cancelled dialog ends the command without writing. Each
// command first stores the changed text of an open code or declarations window.

// Save Project: asks for a file while the project is untitled, then saves every form and
// the project file. True only when everything was written.
bool mnuSave_Click();
// Save Project with the open windows' texts as they were last stored: Compile, which has
// stored them already and said what it refused.
bool saveStoredProject();
// Save Project As: always asks for the file first.
bool mnuSaveAs_Click();
// Writes every live form (asking for a file where a form has none) and the project file
// to `path`. True when all were written.
bool GuardarProyecto(const QString& path);
// Save Form and Save Form As for the current form; Save Form As also rewrites the
// project file. True when written.
bool mnuSaveForm_Click();
bool mnuSaveFormAs_Click();
// The Save Form dialog for form N: sets its FilePath, false when cancelled.
bool GuardarFormComo(int formNumber);
// Renames the forms-list entry oldName " (" file of oldPath ")" to the new one.
void ActualizarListaFrms(const QString& oldName, const QString& oldPath, const QString& newName,
                         const QString& newPath);
// The text of the project file for the project as it stands.
QString projectFileText();

