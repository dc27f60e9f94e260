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
  QStringList warnings;  // values the file cannot carry as they stand: control, field, why
  QStringList leftOut;   // the lines not written (their record is missing): control or menu
};

// The file of form N in a mode; nullopt when the form has no record or design window.
// In snapshot mode popup menus carry no item lists and no [Sub] lines.
std::optional<FormText> composeForm(int formNumber, Mode mode);
// A composed file in its mode's encoding: Windows-1252 for a form file, UTF-8 for the
// menu-edit snapshot.
QByteArray encodeForm(const QString& text, Mode mode);

}  // namespace formfile

// Writes form N to the FilePath of its record, whole or not at all. False with a message
// for the user when nothing was written (no path, no form, a failed write).
bool EscribirForm(int formNumber, QString* error, QStringList* warnings = nullptr);
