#pragma once
#include <QString>

// Reads the form file at `path` into the workspace as a new form. Placeholder until the
// form-file reader is built: adds nothing.
void LeerForm(QString& path);
