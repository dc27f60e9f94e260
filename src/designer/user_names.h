#pragma once
#include <QString>

#include "project/control_kinds.h"

// Whether a user name is taken in the project: a form's name or a control's Tag on any
// live design window, compared without regard to case.
bool userNameInUse(const QString& name);
// The user name of control n of a kind on the form named `formName`; when the rules' name
// is taken, the first of name2, name3, ... (for the transparent frame) or of the names
// with the following numbers that is free.
QString freeUserName(const QString& formName, ControlKind kind, int index);
// The name of a new form in slot `formNumber`: "Form" and its number when free, else the
// first free name with a following number. The slot's own record does not count.
QString freeFormName(int formNumber);
