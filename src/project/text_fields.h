#pragma once
#include <QString>
#include <QStringList>

// The text fields of a data file read one after another: fields are separated by commas
// and line ends, blanks before a field are skipped, and a field that begins with a double
// quote runs to the next double quote (the quotes dropped, commas inside kept). Blanks at
// the end of an unquoted field are dropped; a line end at the end of the file starts no
// further field.
QStringList textFields(const QString& text);
// The fields of a data file of the program folder; none when it is missing or unreadable.
QStringList dataFileFields(const QString& fileName);
