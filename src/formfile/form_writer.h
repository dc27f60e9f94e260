#pragma once
#include <QtGlobal>

// Writes form N with its controls, menus, event code and declarations to the FilePath of
// its record. Placeholder until the form-file writer is built: writes nothing.
void EscribirForm(qint16& formNumber);
