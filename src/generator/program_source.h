#pragma once
#include <QString>
#include <QStringList>

// The RapidQ program of the open project, exactly as the source file holds it: the
// include line, the declarations of every live form with their resources, the openers
// of forms with a transparent frame, the forward and public declarations, the event
// procedures and property code of each form, the start-up line and the release lines;
// every line ended by CR LF. Generated from the project model alone, whether or not
// any window is shown; nothing of the project changes. `unencodable` gets what the
// file's code page cannot hold as it stands, by object and field.
QString programSource(QStringList* unencodable = nullptr);

// The form the program starts with: the live form that MainForm names, else the first
// live form (the one named was removed or renamed meanwhile). 0 when MainForm names no
// form at all or no form is live.
int startFormNumber();
