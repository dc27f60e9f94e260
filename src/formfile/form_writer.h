#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "formfile/form_lines.h"

// The form-file writer: one form, its controls, menus, popup menus, event code and
// public declarations, read from the form's records and its design window's stored
// values (never from what is on screen), written along the line tables.
namespace formfile {

struct FormText {
  QString text;          // every line ended by CR LF; marks as their Unicode characters
  QStringList warnings;  // characters the file's code page lacks, saved as "?": control, field
  QStringList leftOut;   // the lines not written (their record is missing): control or menu
  // Values the file would give back otherwise (read_back.h): control, field, why. A form
  // file with any is not written, as it would change the design when read. (The menu-edit
  // snapshot compares what it reads back with the controls itself.)
  QStringList refused;
};

// The file of form N in a mode; nullopt when the form has no record or design window.
// In snapshot mode popup menus carry no item lists and no [Sub] lines.
std::optional<FormText> composeForm(int formNumber, Mode mode);
// A composed file in its mode's encoding: Windows-1252 for a form file, UTF-8 for the
// menu-edit snapshot.
QByteArray encodeForm(const QString& text, Mode mode);
// Form N's file as it goes to the disk, its warnings added to `warnings`; nullopt, with
// the message for the user, when the form has no design window or holds a value the file
// would not give back (then nothing of it may be written).
std::optional<QByteArray> formFileBytes(int formNumber, QString* error, QStringList* warnings = nullptr);

}  // namespace formfile

// Writes form N to the FilePath of its record, whole or not at all. False with a message
// for the user when nothing was written (no path, no form, a value that would not read
// back, a failed write).
bool EscribirForm(int formNumber, QString* error, QStringList* warnings = nullptr);
