#pragma once
#include <QString>
#include <QStringView>

#include "formfile/form_lines.h"
#include "project/saved_text.h"

// Whether a value comes back from its form-file line as it was written. The reader ends a
// value at its own closing tag followed by a blank, splits the file at CR LF and undoes
// the marks: a value that meets any of these reads back otherwise. The editors refuse such
// a text where it is typed and the writer refuses a file that would hold one, both by the
// tests here, so the two cannot disagree. A character Windows-1252 lacks comes back as
// "?": the editors refuse it too, but the writer only warns, since a value can come in
// other ways than typed and the rest of the form is worth saving.
namespace formfile {

// What in `value`, kept as `field`, the file would not give back as it is, worded to
// follow "holds" or "a text without": "\">String\" followed by a blank, which the form
// file reads as the end of the value". Empty when the reader takes the value back whole.
QString unreadablePart(const FieldSpec& field, const QString& value);

// The field of a line that the user knows by `shown` (letter case ignored); nullptr if none.
const FieldSpec* fieldShownAs(const LineSpec& layout, QStringView shown);

// The test the editors ask through project/saved_text.h: unreadablePart of the field that
// keeps the value, or else the characters the code page lacks; empty for a value no line
// keeps.
QString unsavedPartOf(const SavedValue& value, const QString& text);

// The captions of a menu bar and of a popup menu, kept in a [Menu] line's title and item
// list and in a popup's item list: what in `caption` the file would not give back.
enum class CaptionOf { MenuTitle, MenuItem, PopupItem, PopupSubItem };
QString unreadableCaption(CaptionOf where, const QString& caption);
// The test the menu editors ask: unreadableCaption, or else the characters the code page lacks.
QString unsavedCaption(CaptionOf where, const QString& caption);

}  // namespace formfile
