#pragma once
#include <QPixmap>
#include <QString>
#include <optional>

#include "designer/picture_file.h"
#include "designer/user_names.h"

struct ShownObject;

// Applies the text of the row `prop` to the shown object: the proxy control, the design
// window or the records. Returns false when the text was refused as a whole (a number
// outside what its field holds, a negative size or interval, a number row without a
// number) and nothing changed; `takes` then says what the row takes. An object that no
// longer exists changes nothing.
bool AplicarTexto(const ShownObject& object, const QString& prop, const QString& text, QString* takes = nullptr);

// What a row takes instead of `text` when the form file would not give `text` back as the
// row's value ("a text without ..."); empty when it would.
QString unsavedRowRefusal(const ShownObject& object, const QString& row, const QString& text);

// Applies the entry at `position` (text `text`) chosen from a row's choice list.
void AplicarLista(const ShownObject& object, const QString& prop, const QString& text, int position);

// Renaming: the message a new name is refused with (a name the object's sort does not
// take, or one in use, naming who or what has it); nullopt when the object can take it.
std::optional<QString> renameRefusal(const ShownObject& object, const QString& newName);
// Renames the object (record or tag, start-up form, forms list, procedures bar); returns
// the old name, or nullopt when the name was refused or nothing was renamed.
std::optional<QString> renameObject(const ShownObject& object, const QString& newName);

