#pragma once
#include <QString>
#include <functional>

#include "project/control_kinds.h"

// Whether a text typed for a value of a form comes back from the form's file as it was
// typed. Only the form file knows (its line tables say which tag ends a value and which
// characters it uses as marks): it installs its test here, and the editors ask it before
// they store a text, so that nothing is kept which a save would have to refuse.
struct SavedValue {
  enum class Line { Form, Control, Declarations, MenuItemCode, PopupItemCode };
  Line line = Line::Form;
  ControlKind kind = ControlKind::Button;  // the control's kind, for Line::Control
  QString shown;  // the value as the user knows it: its grid row ("Caption") or its event ("OnClick")
};

using SavedTextTest = std::function<QString(const SavedValue& value, const QString& text)>;
// Until one is set every text is kept.
void setSavedTextTest(SavedTextTest test);
// What in `text` the file would not give back as `value`, worded to follow "holds" or "a
// text without"; empty when it comes back whole, or when the file has no such value.
QString unsavedPart(const SavedValue& value, const QString& text);
// The refusal an editor shows: `what` ("The code of Button1_OnClick") cannot be kept, and why.
QString unsavedTextMessage(const QString& what, const QString& part);
