#pragma once
#include <QString>

// The menu-edit snapshot. The menu editor's Ok writes the design window of form N to a
// file of the running program's own and reads it back into the same window, whose
// controls are then rebuilt as they were. Each half says why it could not do its part,
// and a snapshot that cannot be written or read back whole changes nothing.

// The snapshot file of this running program; empty when its private folder cannot be made.
QString snapshotPath();

// Writes form N as its snapshot: the lines of its form file without the popup menus' item
// lists and their code lines, in UTF-8. False with a message when the form has no design
// window or record, a control's line cannot be written, or the file cannot be written whole.
bool GuardarFormTemp(int formNumber, QString* error);

// Reads the snapshot back into the design window of form N: the window, the form's record,
// its code, menus and popup items stay; its controls are rebuilt from their lines at their
// own indexes. False with a message, and the window as it was, when the snapshot is
// missing, unreadable, not the one last written for form N, or does not read back whole.
bool LeerFormTemp(int formNumber, QString* error);
