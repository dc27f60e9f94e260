#pragma once
#include <QString>

#include "project/control_kinds.h"

// The names a user's object cannot have because the generated source already uses them:
// RapidQ's own words (as the loaded data files list them) and the objects, resources,
// variables and procedures the generator writes by itself. Letter case is ignored, as
// RapidQ ignores it.
//
// The event procedures' parameters (Btn, X, Y, Shift, Key, Action, Hint) are not among
// them: a parameter hides an object of its name only inside the procedure's own body,
// which is the user's code under a heading that shows the parameter, and the generator
// writes nothing there that names an object.

// The largest subscript an array element's name can have: that of a control index, a
// 16-bit number, which keeps the array the program dimensions for it within reason.
inline constexpr int kMaxSubscript = kMaxControlIndex;

// Whether `name` can name an object of the generated program: a letter or "_", then
// letters, digits and "_"; where `element` allows it, an array element's "(n)" after it,
// n from 0 (RapidQ's arrays begin there) to kMaxSubscript. Nothing else, not even a
// line end after it.
bool isObjectName(const QString& name, bool element);

// Whether the generated program declares an object of that name itself: the one shared
// font, and each form's menu bar (MenuBar, then MenuBar and the form's number).
bool programObjectName(const QString& name);

// What owns the name, as the end of a sentence ("as a RapidQ keyword", "by the generated
// program" ...); empty when nothing does.
QString reservedNameOwner(const QString& name);
